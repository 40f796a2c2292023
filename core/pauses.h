// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pauses that every pick and every answer make, as steps that wait on a
// clock. A pause handles nothing itself: the program's one event loop goes
// on handling clicks meanwhile, and a handler that pauses while another
// pause waits nests inside it. The pauses form one stack for the whole
// program, as handlers nested in each other would: only the latest runs on,
// and one that waits below it goes on only once everything above it has run
// to its end. Each window keeps its own start of its latest pause
// (PauseStart), and a pause goes on once its length has passed since that
// start, read afresh each time: a pause begun inside another of the same
// window moves the start for both.

#include <chrono>
#include <functional>
#include <vector>

namespace pausing {

using Time = std::chrono::nanoseconds;

// What the pauses wait on: a clock that neither wraps nor jumps back, and
// one wake-up at a time. The program's is steady_clock.h's; a test gives a
// clock it moves by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual Time now() const = 0;
    // Calls `wake` once `when` has come, from the event loop, never from
    // inside this call; it replaces any wake-up asked for before.
    virtual void wakeAt(Time when, std::function<void()> wake) = 0;
    virtual void cancelWake() = 0;
};

class Steps;

// The program's pauses, one inside the other, on one clock.
class Pauses
{
public:
    Pauses(Clock &clock, Time length);
    ~Pauses();
    Pauses(const Pauses &) = delete;
    Pauses &operator=(const Pauses &) = delete;


private:
    friend class Steps;
    struct Waiting {
        const Steps *steps;
        std::function<void()> rest;
    };

    void wait(const Steps *steps, std::function<void()> rest);
    void forget(const Steps *steps);
    bool due(const Waiting &waiting) const;
    // Runs on every pause at the top that is due, then waits for the next.
    void goOn();
    void arm();

    Clock &m_clock;
    Time m_length;
    std::vector<Waiting> m_waiting;  // the latest last
    bool m_goingOn = false;
};

// One window's pauses.
class Steps
{
public:
    explicit Steps(Pauses &pauses);
    ~Steps();
    Steps(const Steps &) = delete;
    Steps &operator=(const Steps &) = delete;

    // PauseStart = now; `rest`, the rest of the handler, runs once the
    // pause's length has passed since this window's latest PauseStart and
    // every handler that paused after this one has run to its end.
    void pause(std::function<void()> rest);

private:
    friend class Pauses;

    Pauses &m_pauses;
    Time m_start{};
};

} // namespace pausing
