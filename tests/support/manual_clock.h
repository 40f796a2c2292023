// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A clock for the pauses that moves only when a test moves it: an answer's
// two pauses pass in microseconds, and what a pupil does inside a pause
// happens at the moment the test gives it, on the same clock.

#include "core/pauses.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class ManualClock : public pausing::Clock
{
public:
    using Time = pausing::Time;

    Time now() const override { return m_now; }
    void wakeAt(Time when, std::function<void()> wake) override;
    void cancelWake() override;

    // `action`, at `when`, unless `context` is gone by then; actions due at
    // the same moment come in the order they were asked for, after the
    // pauses' wake-up due then.
    void at(Time when, QObject *context, std::function<void()> action);
    // `look`, every `period` for as long as it is kept (until stopLooking),
    // while the clock moves; a look alone does not keep runOut going.
    int lookEvery(Time period, std::function<void()> look);
    void stopLooking(int look);
    // Moves on by `span`, running in time order every wake-up, action and
    // look due until then, with Qt's pending events handled after each.
    void advance(Time span);
    // Moves on until nothing is left to wake or to do, for at most `limit`;
    // false if something is still left then.
    bool runOut(Time limit);
    // Moves on to the next wake-up or action, and runs it (with the looks
    // due before it); false if there is none within `limit`.
    bool runNextWithin(Time limit);
    // Whether a pause waits on the clock.
    bool waking() const { return m_wake.has_value(); }

private:
    struct Wake {
        Time when;
        std::function<void()> wake;
    };
    struct Action {
        bool withContext;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    struct Look {
        int id;
        Time period;
        Time next;
        std::function<void()> look;
    };
    // The next thing due no later than `until`: runs it and says so.
    bool runNext(Time until);

    Time m_now{};
    std::optional<Wake> m_wake;
    std::multimap<Time, Action> m_actions;
    std::vector<Look> m_looks;
    int m_lastLook = 0;
};
