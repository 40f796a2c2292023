// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own answers in front of Qt's AT-SPI bridge, for the calls
// that Qt 6.4's bridge (src/gui/accessible/linux/atspiadaptor.cpp) answers
// badly. Two it answers in time or memory that grows with what the caller
// asks, not with the text:
// - Text.GetRangeExtents asks characterRect() once for every offset from
//   the start of the range to its end, both included, whatever the length
//   of the text: a range of 10^9 offsets keeps the program busy for about a
//   minute, and the whole of a full answer box for seconds.
// - EditableText.InsertText makes the text it inserts as long as the
//   length the caller gives (QString::resize): 10^9 means 2 GB, and every
//   character past the text given is uninitialised memory typed into the
//   box.
// One it never answers: Text.GetBoundedRanges replies with a list its
// marshaller cannot send, so the caller waits out its D-Bus timeout (25 s
// in libatspi). And it answers every write of EditableText "done", even to
// a box that only shows and refused it.
// The bridge serves every accessible object under one D-Bus path; once the
// bridge has put itself there, this object takes its place and hands it
// every other call unchanged.

#include "access/atspi_guard.h"

#include "access/atspi_bridge.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace atspi_bridge;

namespace {

// AT-SPI's coordinates relative to the window (ATSPI_COORD_TYPE_WINDOW).
constexpr uint kWindowCoordinates = 1;

// How GetBoundedRanges treats a character that the rectangle cuts: kept
// (ATSPI_TEXT_CLIP_NONE), left out where the rectangle's smaller edge cuts
// it (MIN), its larger edge (MAX), or either (BOTH).
constexpr uint kClipMin = 1;
constexpr uint kClipMax = 2;

// Whether a character from `low` to `high` along one axis is in the span
// from `start` to `end`, clipped as asked.
bool within(int low, int high, int start, int end, uint clip)
{
    if (high <= start || low >= end)
        return false;
    if (low < start && (clip & kClipMin))
        return false;
    if (high > end && (clip & kClipMax))
        return false;
    return true;
}

// One run of GetBoundedRanges's answer: its offsets, its text, and a
// value AT-SPI leaves to the application (none here).
struct TextRange {
    int start = 0;
    int end = 0;
    QString text;
};

QDBusArgument &operator<<(QDBusArgument &argument, const TextRange &range)
{
    argument.beginStructure();
    argument << range.start << range.end << range.text << QDBusVariant(QString());
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TextRange &range)
{
    QDBusVariant none;
    argument.beginStructure();
    argument >> range.start >> range.end >> range.text >> none;
    argument.endStructure();
    return argument;
}

// The writes of EditableText, which a box that takes no typing refuses.
const QStringList &writes()
{
    static const QStringList names{u"CutText"_s, u"DeleteText"_s, u"InsertText"_s, u"PasteText"_s,
                                   u"SetTextContents"_s};
    return names;
}

QAccessibleInterface *objectAt(const QString &path)
{
    if (!path.startsWith(kObjectPrefix))
        return nullptr;
    bool ok = false;
    const QAccessible::Id id = QStringView(path).mid(kObjectPrefix.size()).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

// As Qt's bridge places a rectangle relative to the window: from the
// nearest window or dialog up the tree, and on the screen without one.
QRect inWindow(QAccessibleInterface *iface, const QRect &rect)
{
    for (QAccessibleInterface *up = iface; up; up = up->parent()) {
        if (up->role() == QAccessible::Window || up->role() == QAccessible::Dialog)
            return rect.translated(-up->rect().topLeft());
    }
    return rect;
}

class Guard : public QDBusVirtualObject
{
public:
    Guard(QDBusVirtualObject *bridge, accessibility::RangeExtents extents) : m_bridge(bridge), m_extents(extents)
    {
    }

    QString introspect(const QString &path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.type() == QDBusMessage::MethodCallMessage) {
            if (message.interface() == "org.a11y.atspi.Text"_L1 && message.member() == "GetRangeExtents"_L1
                && message.signature() == "iiu"_L1)
                return rangeExtents(message, connection);
            if (message.interface() == "org.a11y.atspi.Text"_L1 && message.member() == "GetBoundedRanges"_L1
                && message.signature() == "iiiiuuu"_L1)
                return boundedRanges(message, connection);
            if (message.interface() == "org.a11y.atspi.EditableText"_L1 && writes().contains(message.member())) {
                QAccessibleInterface *iface = objectAt(message.path());
                if (iface && !iface->editableTextInterface()) {
                    connection.send(message.createReply(false));
                    return true;
                }
            }
            if (message.interface() == "org.a11y.atspi.EditableText"_L1 && message.member() == "InsertText"_L1
                && message.signature() == "isi"_L1)
                return insertText(message, connection);
        }
        return m_bridge && m_bridge->handleMessage(message, connection);
    }

private:
    bool rangeExtents(const QDBusMessage &message, const QDBusConnection &connection)
    {
        QAccessibleInterface *iface = objectAt(message.path());
        if (!iface || !iface->textInterface())
            return m_bridge && m_bridge->handleMessage(message, connection);
        const QList<QVariant> args = message.arguments();
        QRect rect = m_extents(iface, args.at(0).toInt(), args.at(1).toInt());
        if (rect.isEmpty()) {
            // What the bridge answers for an empty range.
            connection.send(message.createReply(QList<QVariant>{-1, -1, 0, 0}));
            return true;
        }
        if (args.at(2).toUInt() == kWindowCoordinates)
            rect = inWindow(iface, rect);
        connection.send(message.createReply(QList<QVariant>{rect.x(), rect.y(), rect.width(), rect.height()}));
        return true;
    }

    // The runs of characters that lie in the rectangle, each with its text;
    // a box has one line, so no run breaks but at the rectangle's edges.
    bool boundedRanges(const QDBusMessage &message, const QDBusConnection &connection)
    {
        QAccessibleInterface *iface = objectAt(message.path());
        QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
        if (!text)
            return m_bridge && m_bridge->handleMessage(message, connection);
        const QList<QVariant> args = message.arguments();
        const QRect area(args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt(), args.at(3).toInt());
        const bool inTheWindow = args.at(4).toUInt() == kWindowCoordinates;
        const uint clipX = args.at(5).toUInt();
        const uint clipY = args.at(6).toUInt();
        QList<TextRange> runs;
        const int length = text->characterCount();
        for (int offset = 0; offset < length; ++offset) {
            QRect character = m_extents(iface, offset, offset + 1);
            if (inTheWindow)
                character = inWindow(iface, character);
            const bool in = !character.isEmpty()
                && within(character.left(), character.left() + character.width(), area.left(),
                          area.left() + area.width(), clipX)
                && within(character.top(), character.top() + character.height(), area.top(),
                          area.top() + area.height(), clipY);
            if (!in)
                continue;
            if (!runs.isEmpty() && runs.last().end == offset)
                runs.last().end = offset + 1;
            else
                runs.append({offset, offset + 1, {}});
        }
        for (TextRange &run : runs)
            run.text = text->text(run.start, run.end);
        connection.send(message.createReply(QVariant::fromValue(runs)));
        return true;
    }

    // The text given, cut to the length given; never longer.
    bool insertText(const QDBusMessage &message, const QDBusConnection &connection)
    {
        QAccessibleInterface *iface = objectAt(message.path());
        if (!iface)
            return m_bridge && m_bridge->handleMessage(message, connection);
        const QList<QVariant> args = message.arguments();
        QString text = args.at(1).toString();
        text.truncate(std::max(0, args.at(2).toInt()));
        QAccessibleEditableTextInterface *edit = iface->editableTextInterface();
        if (edit)
            edit->insertText(args.at(0).toInt(), text);
        connection.send(message.createReply(edit != nullptr));
        return true;
    }

    QPointer<QDBusVirtualObject> m_bridge;
    accessibility::RangeExtents m_extents;
};

// Takes the bridge's place once it has one: the bridge puts itself on the
// bus when accessibility becomes active, just after telling its observers.
class Placer : public QAccessible::ActivationObserver
{
public:
    accessibility::RangeExtents extents = nullptr;

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, QCoreApplication::instance(), [this] { place(); });
    }

    void place() const
    {
        QDBusConnection bus(kConnection);
        if (!bus.isConnected())
            return;
        auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(kObjects));
        if (!bridge || dynamic_cast<Guard *>(bridge))
            return;
        qDBusRegisterMetaType<TextRange>();
        qDBusRegisterMetaType<QList<TextRange>>();
        auto *guard = new Guard(bridge, extents);
        guard->setParent(bridge);
        bus.unregisterObject(kObjects);
        if (!bus.registerVirtualObject(kObjects, guard, QDBusConnection::SubPath)) {
            // Never left without an answer: the bridge goes back.
            delete guard;
            bus.registerVirtualObject(kObjects, bridge, QDBusConnection::SubPath);
        }
    }
};

} // namespace

namespace accessibility {

void guardBridge(RangeExtents extents)
{
    static Placer placer;
    if (placer.extents)
        return;
    placer.extents = extents;
    QAccessible::installActivationObserver(&placer);
    // The bridge may be on the bus already.
    placer.accessibilityActiveChanged(QAccessible::isActive());
}

} // namespace accessibility
