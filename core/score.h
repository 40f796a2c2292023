// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The arithmetic of the score board, apart from any widget.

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
double percentRight(RightCount right, WrongCount wrong);

} // namespace score
