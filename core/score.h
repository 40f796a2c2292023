// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The score of one exercise window, and the arithmetic of its board.

#include <cstdint>

namespace score {

// The right count never wraps within a run.
using RightCount = std::uint64_t;
// The wrong count is a 16-bit counter that stops at its limit.
using WrongCount = std::int16_t;

// One more wrong answer; at the limit the count stays where it is.
WrongCount addWrong(WrongCount count);

// Right answers in whole per cent, rounded down: the share is divided
// first and then scaled, both in double precision, so 29 of 100 gives 28.
// At least one answer must have been counted.
double percentRight(RightCount right, WrongCount wrong);

// The answers counted in one window since it was first shown.
struct Score {
    RightCount right = 0;
    WrongCount wrong = 0;

    void recordRight() { right += 1; }
    void recordWrong() { wrong = addWrong(wrong); }
    // Both percentages add up to 100; only once there is an answer.
    double percentRight() const { return score::percentRight(right, wrong); }
    double percentWrong() const { return 100.0 - percentRight(); }
};

} // namespace score
