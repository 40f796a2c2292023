// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/steady_clock.h"

#include <chrono>

namespace pausing {

SteadyClock::SteadyClock()
{
    m_since.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // A timer may come a little early: the wake-up waits for its time.
        const Time left = m_wakeAt - now();
        if (left > Time::zero()) {
            m_timer.start(std::chrono::ceil<std::chrono::milliseconds>(left));
            return;
        }
        if (std::function<void()> wake = std::move(m_wake))
            wake();
    });
}

Time SteadyClock::now() const
{
    return Time(m_since.nsecsElapsed());
}

void SteadyClock::wakeAt(Time when, std::function<void()> wake)
{
    m_wake = std::move(wake);
    m_wakeAt = when;
    const Time left = when - now();
    m_timer.start(left > Time::zero() ? std::chrono::ceil<std::chrono::milliseconds>(left) : std::chrono::milliseconds(0));
}

void SteadyClock::cancelWake()
{
    m_timer.stop();
    m_wake = nullptr;
}

} // namespace pausing
