// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deal.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace pool {

Numbers deal(const Draws &draws, Range range)
{
    Numbers numbers{};
    const double widest = range.range;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const double r = draws[2 * k];
        const double s = draws[2 * k + 1];
        // r < 1 keeps floor(N r) at N - 1 or less, so the largest is N.
        const auto magnitude = static_cast<std::int16_t>(range.zero ? std::floor((widest + 1.0) * r)
                                                                    : std::floor(widest * r) + 1.0);
        const float signChoice = static_cast<float>(std::floor(2.0 * s) + 1.0);
        numbers[k] = signChoice == 2 ? -magnitude : magnitude;
    }
    return numbers;
}

// The digits keep a blank where a sign would stand; the pool puts its own
// sign in front of that.
QString text(int number)
{
    if (number == 0)
        return u"0"_s;
    return (number < 0 ? u"-"_s : u"+"_s) + u" "_s + QString::number(std::abs(number));
}

QString spoken(int number)
{
    if (number == 0)
        return u"0"_s;
    return (number < 0 ? u"meno "_s : u"più "_s) + QString::number(std::abs(number));
}

const QStringList &everyText()
{
    static const QStringList texts = [] {
        QStringList all{text(0)};
        for (int magnitude = 1; magnitude <= 99; ++magnitude)
            all << text(magnitude) << text(-magnitude);
        return all;
    }();
    return texts;
}

} // namespace pool
