// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/pause.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace pausing {

void PauseClock::start()
{
    m_start.start();
}

double PauseClock::secondsSinceStart() const
{
    return static_cast<double>(m_start.nsecsElapsed()) / 1e9;
}

void waitOut(const PauseClock &clock)
{
    // An event loop of its own sleeps until an event or the timer comes,
    // instead of spinning. A pause nested inside runs its own loop on top of
    // this one; this loop's timer may fire in there, and this wait goes on
    // as soon as the inner one is over.
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    bool woken = false;
    QObject::connect(&wake, &QTimer::timeout, &loop, [&] {
        woken = true;
        loop.quit();
    });
    for (;;) {
        const double left = kSeconds - clock.secondsSinceStart();
        if (left <= 0)
            return;
        woken = false;
        wake.start(static_cast<int>(std::ceil(left * 1000.0)));
        loop.exec();
        // Ended by something other than its timer: the program is closing.
        if (!woken)
            return;
    }
}

} // namespace pausing
