// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The double nearest to a decimal number, computed exactly with integers,
// so that it comes out the same with every compiler and C library (the
// browser's among them, which has no std::from_chars for double).

#include <cstdint>
#include <string_view>

// The double nearest to digits x 10^scale, where digits is a run of ASCII
// decimal digits (any length, leading zeros allowed, empty for zero). A tie
// goes to the even neighbour. A value past the largest double by half a unit
// in the last place or more gives +infinity; one below half the smallest
// subnormal gives +0 (so does a tie with it). Time linear in the length of
// digits; only the first few hundred digits that matter are worked on.
double nearestDouble(std::string_view digits, std::int64_t scale);
