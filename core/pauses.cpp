// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pauses.h"

#include <algorithm>
#include <utility>

namespace pausing {

Pauses::Pauses(Clock &clock, Time length) : m_clock(clock), m_length(length)
{
}

// What still waits is dropped with the program: nothing runs on once the
// windows are gone.
Pauses::~Pauses()
{
    m_clock.cancelWake();
}

void Pauses::wait(const Steps *steps, std::function<void()> rest)
{
    m_waiting.push_back({steps, std::move(rest)});
    if (!m_goingOn)
        arm();
}

void Pauses::forget(const Steps *steps)
{
    std::erase_if(m_waiting, [steps](const Waiting &waiting) { return waiting.steps == steps; });
    if (!m_goingOn)
        arm();
}

bool Pauses::due(const Waiting &waiting) const
{
    return m_clock.now() - waiting.steps->m_start >= m_length;
}

void Pauses::goOn()
{
    m_goingOn = true;
    // A rest that pauses again waits on top, and its time has not come; one
    // that runs to its end lets the pause below it go on, at once if its
    // own time has passed meanwhile, as it always has unless a window's
    // start moved.
    while (!m_waiting.empty() && due(m_waiting.back())) {
        std::function<void()> rest = std::move(m_waiting.back().rest);
        m_waiting.pop_back();
        rest();
    }
    m_goingOn = false;
    arm();
}

void Pauses::arm()
{
    if (m_waiting.empty()) {
        m_clock.cancelWake();
        return;
    }
    m_clock.wakeAt(m_waiting.back().steps->m_start + m_length, [this] { goOn(); });
}

Steps::Steps(Pauses &pauses) : m_pauses(pauses)
{
}

Steps::~Steps()
{
    m_pauses.forget(this);
}

void Steps::pause(std::function<void()> rest)
{
    m_start = m_pauses.m_clock.now();
    m_pauses.wait(this, std::move(rest));
}

} // namespace pausing
