// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deal.h"

#include <cmath>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace pool {

namespace {
// The digits keep a blank where a sign would stand; the pool puts its own
// sign in front of that.
QString text(std::int16_t magnitude, bool minus)
{
    return (minus ? u"-"_s : u"+"_s) + u" "_s + QString::number(magnitude);
}
} // namespace

Row deal(const Draws &draws)
{
    Row PoolText;
    for (std::size_t k = 0; k < PoolText.size(); ++k) {
        const double r = draws[2 * k];
        const double s = draws[2 * k + 1];
        // r < 1 keeps floor(99 r) at 98 or less, so the largest is 99.
        const auto Magnitude = static_cast<std::int16_t>(std::floor(99.0 * r) + 1.0);
        const float SignChoice = static_cast<float>(std::floor(2.0 * s) + 1.0);
        PoolText[k] = text(Magnitude, SignChoice == 2);
    }
    return PoolText;
}

const QStringList &everyText()
{
    static const QStringList texts = [] {
        QStringList all;
        for (std::int16_t magnitude = 1; magnitude <= 99; ++magnitude)
            all << text(magnitude, false) << text(magnitude, true);
        return all;
    }();
    return texts;
}

} // namespace pool
