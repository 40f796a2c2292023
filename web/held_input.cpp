// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/held_input.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>

#include <emscripten.h>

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
        if (stackPutAside()) {
            hold(receiver, event);
            // Takes the waiting stack up again, to deliver it.
            QAbstractEventDispatcher::instance()->wakeUp();
            return true;
        }
        if (!m_held.empty()) {
            // Behind the ones still held, never before them.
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
        m_held.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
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
};

} // namespace

namespace browser {

void holdInputWhilePausesWait()
{
    new HeldInput;
}

} // namespace browser
