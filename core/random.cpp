// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/random.h"

#include <chrono>
#include <random>

namespace shared_random {

namespace {
std::mt19937 &engine()
{
    static std::mt19937 generator;
    return generator;
}
} // namespace

void seedFromTimeOfDay()
{
    // Nanoseconds since midnight: two windows opened in quick succession
    // still get different rows.
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto sinceMidnight = duration_cast<nanoseconds>(now % hours(24));
    seed(static_cast<std::uint64_t>(sinceMidnight.count()));
}

void seed(std::uint64_t value)
{
    std::seed_seq sequence{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    engine().seed(sequence);
}

double next()
{
    // 32 random bits over 2^32: the largest value, 1 - 2^-32, stays far
    // enough below 1 that 99 * r still rounds to less than 99.
    return static_cast<double>(engine()()) / 4294967296.0;
}

} // namespace shared_random
