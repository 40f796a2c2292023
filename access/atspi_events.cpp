// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// A changed name or description, told over AT-SPI with its text. Qt 6.4's
// bridge (src/gui/accessible/linux/atspiadaptor.cpp, AtSpiAdaptor::notify)
// sends Object.PropertyChange with a reference to the object where AT-SPI
// carries the new text: a screen reader that says a changed description,
// as Orca does for the control in focus, has nothing to say, and AT-SPI's
// client library forgets the text it had kept instead of keeping the new
// one. The signal here is the bridge's own, on its own connection and
// object path, with the text in its place.

#include "access/atspi_events.h"

#include "access/atspi_bridge.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

using namespace Qt::Literals::StringLiterals;
using namespace atspi_bridge;

namespace {

QString pathOf(QAccessibleInterface *iface)
{
    if (iface->role() == QAccessible::Application)
        return kRoot;
    return kObjectPrefix + QString::number(QAccessible::uniqueId(iface));
}

} // namespace

namespace accessibility {

bool tellChange(QAccessibleInterface *iface, Property property, const QString &text)
{
    if (!iface || !iface->isValid() || !QAccessible::isActive())
        return false;
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return false;
    QDBusMessage signal = QDBusMessage::createSignal(pathOf(iface), u"org.a11y.atspi.Event.Object"_s,
                                                     u"PropertyChange"_s);
    // The application that sends it, as every event of the bridge ends.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(kRoot);
    application.endStructure();
    const QString name = property == Property::Name ? u"accessible-name"_s : u"accessible-description"_s;
    signal << name << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(application);
    return bus.send(signal);
}

} // namespace accessibility
