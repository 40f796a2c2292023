// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The program's one pseudo-random generator, shared by every window.
namespace shared_random {

// Seeds the generator from the current time of day.
void seedFromTimeOfDay();

// Seeds the generator with a fixed value, for reproducible deals.
void seed(std::uint64_t value);

// A uniform value r with 0 <= r < 1.
double next();

} // namespace shared_random
