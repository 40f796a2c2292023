// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The timed wait that every pick and every answer makes. While it waits it
// handles every window event that arrives, so clicks made during a pause run
// their handlers at once, nested inside it.

#include "numeri_facts.h"

#include <QElapsedTimer>

namespace pausing {

constexpr double kSeconds = facts::kPauseMs / 1000.0;

// When a window's latest pause began, on a clock that neither wraps nor
// jumps back. Each window has its own; a pause that starts inside another
// pause of the same window moves the start for both.
class PauseClock
{
public:
    void start();                   // PauseStart = now
    double secondsSinceStart() const;

private:
    QElapsedTimer m_start;
};

// Waits until kSeconds have passed since the clock's latest start, handling
// events all the while. The start is read again after each wake-up, since a
// pause nested inside this one may have moved it. Returns at once when the
// program is ending (QCoreApplication::exit ends every running wait).
void waitOut(const PauseClock &clock);

} // namespace pausing
