// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/held_input.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qeventpoint_p.h>

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <deque>
#include <memory>

Q_LOGGING_CATEGORY(lcHeldInput, "numeri.web.input", QtInfoMsg)

namespace {

// True from the moment a wait puts the stack aside until the stack has been
// taken up again: Asyncify keeps the stack's data only for that long.
EM_JS(bool, stackPutAside, (), { return typeof Asyncify !== 'undefined' && !!Asyncify.currData; });

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

class HeldInput : public QObject
{
public:
    HeldInput() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
        // The filter installed last sees an event first. Once main() has made
        // the program's own filter (the board's, which turns a finger's
        // touches into clicks), this one goes in front of it again, so that
        // a touch that comes while a pause waits is held whole, like a click.
        QTimer::singleShot(0, this, [this] { QCoreApplication::instance()->installEventFilter(this); });
        // Every loop, the pauses' included, is awake here before it waits.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, &HeldInput::deliver);
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event == m_passing) {
            m_passing = nullptr;
            return false;
        }
        // Qt has done its part (buttons, double clicks, taps made clicks) and
        // hands the event to the window, which would pass it to a widget.
        if (!receiver->isWindowType() || !isInput(event->type()))
            return false;
        // Taken: Qt makes no clicks of its own from a touch held here.
        if (stackPutAside()) {
            event->accept();
            hold(receiver, event);
            // Takes the waiting stack up again, to deliver it.
            QAbstractEventDispatcher::instance()->wakeUp();
            return true;
        }
        if (!m_held.empty()) {
            // Behind the ones still held, never before them.
            event->accept();
            hold(receiver, event);
            deliver();
            return true;
        }
        return false;
    }

private:
    void hold(QObject *receiver, const QEvent *event)
    {
        qCDebug(lcHeldInput) << "held" << event->type() << "while a pause waits";
        std::unique_ptr<QEvent> copy(event->clone());
        // A mouse event shares its point with the device's running one,
        // which the next event moves: the copy keeps a point of its own, or
        // it would land where the pointer went after it.
        if (copy->isPointerEvent()) {
            auto *pointer = static_cast<QPointerEvent *>(copy.get());
            for (qsizetype i = 0; i < pointer->pointCount(); ++i)
                QMutableEventPoint::detach(pointer->point(i));
        }
        m_held.push_back({receiver, std::move(copy)});
        lookAgainSoon();
    }

    // A pause's loop delivers what is held as soon as it runs again; but a
    // pause that ends just then leaves its loop without running it, and
    // nothing else may come to wake the program. So while anything is held
    // the browser looks in again every few milliseconds: it wakes a pause
    // still waiting, or, once none is, delivers what is left itself.
    void lookAgainSoon()
    {
        if (m_lookingAgain)
            return;
        m_lookingAgain = true;
        emscripten_set_timeout(&HeldInput::lookAgain, 4, this);
    }

    static void lookAgain(void *self)
    {
        auto *held = static_cast<HeldInput *>(self);
        held->m_lookingAgain = false;
        if (held->m_held.empty())
            return;
        if (stackPutAside())
            QAbstractEventDispatcher::instance()->wakeUp();
        else
            held->deliver();
        if (!held->m_held.empty())
            held->lookAgainSoon();
    }

    // One at a time, in order: a click delivered here may start a pause,
    // inside which this runs again for the ones after it.
    void deliver()
    {
        while (!m_held.empty() && !stackPutAside()) {
            Held next = std::move(m_held.front());
            m_held.pop_front();
            if (!next.receiver)
                continue;
            qCDebug(lcHeldInput) << "delivered" << next.event->type();
            m_passing = next.event.get();
            QCoreApplication::sendEvent(next.receiver, next.event.get());
            m_passing = nullptr;
        }
    }

    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Held> m_held;
    const QEvent *m_passing = nullptr; // on its way from deliver(), not to be held again
    bool m_lookingAgain = false;
};

} // namespace

namespace browser {

void holdInputWhilePausesWait()
{
    new HeldInput;
}

} // namespace browser
