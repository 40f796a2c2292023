// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt 6.4 tells assistive technology that a widget has the focus only after
// the widget has handled its focus-in event (QWidget::setFocus): a line edit
// reached with Tab selects its text there, so its selection and caret events
// go out first. Orca then takes the box for the one already in focus and
// says nothing of it. Here a box's focus is told before its first caret or
// selection event, and Qt's own focus event that follows is not told again.
//
// A changed name or description goes out with its text where the platform
// needs it told so (access/atspi_events.cpp), in place of Qt's event.

#include "access/focus_first.h"

#include "access/atspi_events.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

QAccessible::UpdateHandler before = nullptr;
// What the last focus event told was about, and whether it was told ahead
// of Qt's own event.
QPointer<QObject> lastFocused;
bool toldEarly = false;

// Passes the event on to where it would have gone.
void pass(QAccessibleEvent *event)
{
    if (before) {
        before(event);
        return;
    }
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

// Whether the change was told with its text, in place of Qt's event.
bool tellWithText(QAccessibleEvent *event, accessibility::Property property, QAccessible::Text which)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    return iface && accessibility::tellChange(iface, property, iface->text(which));
}

void focusFirst(QAccessibleEvent *event)
{
    QObject *object = event->object();
    switch (event->type()) {
    case QAccessible::Focus:
        if (toldEarly && object == lastFocused) {
            toldEarly = false;
            return;
        }
        toldEarly = false;
        lastFocused = object;
        break;
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (object && object != lastFocused && object == QApplication::focusWidget()) {
            QAccessibleEvent focus(object, QAccessible::Focus);
            lastFocused = object;
            toldEarly = true;
            pass(&focus);
        }
        break;
    case QAccessible::NameChanged:
        if (tellWithText(event, accessibility::Property::Name, QAccessible::Name))
            return;
        break;
    case QAccessible::DescriptionChanged:
        if (tellWithText(event, accessibility::Property::Description, QAccessible::Description))
            return;
        break;
    default:
        break;
    }
    pass(event);
}

} // namespace

namespace accessibility {

void tellFocusFirst()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    before = QAccessible::installUpdateHandler(focusFirst);
}

} // namespace accessibility
