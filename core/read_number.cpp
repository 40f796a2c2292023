// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/read_number.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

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
    bool wholeNonZero = false; // a nonzero digit before the point: the value is at least 1

    // The digits and the point in plain ASCII, for a conversion that knows
    // nothing of locales. Leading zeros are left out, so the buffer grows
    // only with the digits that matter.
    std::string number;

    for (const char16_t c : text) {
        if (isSkipped(c))
            continue;
        if (isDigit(c)) {
            digitSeen = true;
            if (!pointSeen) {
                if (c == u'0' && !wholeNonZero)
                    continue;
                wholeNonZero = true;
            }
            number.push_back(static_cast<char>(c));
            continue;
        }
        if (c == u'.' && !pointSeen) {
            pointSeen = true;
            number.push_back('.');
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
    if (number.empty() || number.front() == '.')
        number.insert(number.begin(), '0');

    double magnitude = 0.0;
    const char *const first = number.data();
    const char *const last = first + number.size();
    const auto result = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // The conversion leaves the value alone when it is out of range;
        // which end was passed follows from the whole part.
        magnitude = wholeNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc() || result.ptr != last) {
        // Cannot happen for a buffer of digits and one point; keep a value
        // the exercises can judge all the same.
        magnitude = 0.0;
    }

    if (magnitude == 0.0)
        return 0.0;
    return negative ? -magnitude : magnitude;
}

bool IsBlank(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), isSkipped);
}
