// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/manual_clock.h"

#include <QCoreApplication>

#include <algorithm>

void ManualClock::wakeAt(Time when, std::function<void()> wake)
{
    m_wake = Wake{when, std::move(wake)};
}

void ManualClock::cancelWake()
{
    m_wake.reset();
}

void ManualClock::at(Time when, QObject *context, std::function<void()> action)
{
    m_actions.emplace(std::max(when, m_now), Action{context != nullptr, context, std::move(action)});
}

int ManualClock::lookEvery(Time period, std::function<void()> look)
{
    m_looks.push_back({++m_lastLook, period, m_now + period, std::move(look)});
    return m_lastLook;
}

void ManualClock::stopLooking(int look)
{
    std::erase_if(m_looks, [look](const Look &l) { return l.id == look; });
}

// At one moment the pauses' wake-up comes first, then the actions, then
// the looks.
bool ManualClock::runNext(Time until)
{
    const bool wakeDue = m_wake && m_wake->when <= until;
    const bool actionDue = !m_actions.empty() && m_actions.begin()->first <= until;
    const auto look = std::min_element(m_looks.begin(), m_looks.end(),
                                       [](const Look &a, const Look &b) { return a.next < b.next; });
    const bool lookDue = look != m_looks.end() && look->next <= until;
    if (!wakeDue && !actionDue && !lookDue)
        return false;
    const Time wakeAt = wakeDue ? m_wake->when : Time::max();
    const Time actionAt = actionDue ? m_actions.begin()->first : Time::max();
    const Time lookAt = lookDue ? look->next : Time::max();
    if (lookDue && lookAt < wakeAt && lookAt < actionAt) {
        m_now = std::max(m_now, lookAt);
        look->next += look->period;
        // A copy: the look may stop itself, or start another.
        const std::function<void()> run = look->look;
        run();
    } else if (wakeDue && wakeAt <= actionAt) {
        m_now = std::max(m_now, m_wake->when);
        std::function<void()> wake = std::move(m_wake->wake);
        m_wake.reset();
        wake();
    } else {
        const auto next = m_actions.begin();
        m_now = std::max(m_now, next->first);
        Action action = std::move(next->second);
        m_actions.erase(next);
        // Given with a context, the action goes with it.
        if (!action.withContext || action.context)
            action.action();
    }
    QCoreApplication::processEvents();
    return true;
}

void ManualClock::advance(Time span)
{
    const Time until = m_now + span;
    while (runNext(until)) {
    }
    m_now = until;
    QCoreApplication::processEvents();
}

bool ManualClock::runNextWithin(Time limit)
{
    const Time until = m_now + limit;
    const Time next = std::min(m_wake ? m_wake->when : Time::max(),
                               m_actions.empty() ? Time::max() : m_actions.begin()->first);
    if (next > until)
        return false;
    while (runNext(next)) {
    }
    return true;
}

bool ManualClock::runOut(Time limit)
{
    const Time until = m_now + limit;
    while ((m_wake || !m_actions.empty()) && runNext(until)) {
    }
    return !m_wake && m_actions.empty();
}
