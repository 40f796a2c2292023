// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/score.h"

#include <cmath>
#include <limits>

namespace score {

WrongCount addWrong(WrongCount count)
{
    if (count == std::numeric_limits<WrongCount>::max())
        return count;
    return static_cast<WrongCount>(count + 1);
}

double percentRight(RightCount right, WrongCount wrong)
{
    const double total = static_cast<double>(right) + static_cast<double>(wrong);
    const double share = static_cast<double>(right) / total;
    return std::floor(share * 100.0);
}

} // namespace score
