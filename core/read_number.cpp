// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/read_number.h"

#include "core/nearest_double.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Characters that a pupil's spacing or a paste can put anywhere in an answer.
bool isSkipped(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double ReadNumber(std::u16string_view text)
{
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool digitSeen = false;
    bool wholeNonZero = false; // a nonzero digit before the point

    // The digits in plain ASCII, without the point, and how many of them
    // stand after it. Leading zeros of the whole part are left out, so the
    // buffer grows only with the digits that matter.
    std::string digits;
    std::int64_t fractionDigits = 0;

    for (const char16_t c : text) {
        if (isSkipped(c))
            continue;
        if (isDigit(c)) {
            digitSeen = true;
            if (!pointSeen) {
                if (c == u'0' && !wholeNonZero)
                    continue;
                wholeNonZero = true;
            } else {
                ++fractionDigits;
            }
            digits.push_back(static_cast<char>(c));
            continue;
        }
        if (c == u'.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if ((c == u'+' || c == u'-') && !signSeen && !digitSeen && !pointSeen) {
            signSeen = true;
            negative = (c == u'-');
            continue;
        }
        break;
    }

    if (!digitSeen)
        return 0.0;
    const double magnitude = nearestDouble(digits, -fractionDigits);
    if (magnitude == 0.0)
        return 0.0;
    return negative ? -magnitude : magnitude;
}

bool IsBlank(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), isSkipped);
}
