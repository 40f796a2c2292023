// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The zoom steps the windows are drawn at, in per cent, for the program's
// keys and for its command line alike.

#include <algorithm>
#include <array>
#include <optional>

namespace zoom_steps {

inline constexpr std::array kSteps{100, 125, 150, 175, 200, 250, 300, 400, 500};

// The step a percentage asks for: the step itself, or the one below it
// between two; nothing outside the steps' range.
constexpr std::optional<int> stepFor(int percent)
{
    if (percent < kSteps.front() || percent > kSteps.back())
        return std::nullopt;
    return *std::prev(std::upper_bound(kSteps.begin(), kSteps.end(), percent));
}

} // namespace zoom_steps
