// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exact decimal texts of doubles and of the midpoints between neighbouring
// doubles, worked out digit by digit in base 10^9 (nothing shared with the
// program's own conversion), for the hardest cases of reading a decimal: a
// text exactly on a midpoint, or a hair's breadth either side of it. Used by
// ReadNumber's table test and by its fuzzer.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace exact_decimal {

// digits x 10^scale, digits without leading zeros ("" for zero).
struct Decimal {
    std::string digits;
    std::int64_t scale = 0;
};

// m x 2^e exactly.
inline Decimal ofBinary(std::uint64_t m, int e)
{
    // Base 10^9 limbs, lowest first.
    std::vector<std::uint32_t> limbs;
    for (std::uint64_t rest = m; rest != 0; rest /= 1000000000)
        limbs.push_back(static_cast<std::uint32_t>(rest % 1000000000));
    auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t t = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(t % 1000000000);
            carry = t / 1000000000;
        }
        for (; carry != 0; carry /= 1000000000)
            limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000));
    };
    // m x 2^e = m x 2^e, or m x 5^-e / 10^-e.
    const std::uint32_t factor = e >= 0 ? 2 : 5;
    const std::uint32_t factor13 = e >= 0 ? 8192 : 1220703125; // 2^13, 5^13
    int count = e >= 0 ? e : -e;
    for (; count >= 13; count -= 13)
        multiply(factor13);
    for (; count > 0; --count)
        multiply(factor);

    Decimal d;
    for (std::size_t i = limbs.size(); i-- > 0;) {
        std::string part = std::to_string(limbs[i]);
        if (i + 1 != limbs.size())
            part.insert(0, 9 - part.size(), '0');
        d.digits += part;
    }
    d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    d.scale = e >= 0 ? 0 : e;
    return d;
}

// The same value less one unit in the place `below` places under the last digit.
inline Decimal justBelow(Decimal d, int below)
{
    // d x 10^below - 1: subtract 1 from the digits, then `below` nines.
    std::size_t i = d.digits.size();
    while (i-- > 0) {
        if (d.digits[i] != '0') {
            --d.digits[i];
            break;
        }
        d.digits[i] = '9';
    }
    d.digits.append(static_cast<std::size_t>(below), '9');
    d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    d.scale -= below;
    return d;
}

// The same value plus one unit in the place `above` places under the last digit.
inline Decimal justAbove(Decimal d, int above)
{
    d.digits.append(static_cast<std::size_t>(above - 1), '0');
    d.digits.push_back('1');
    d.scale -= above;
    return d;
}

// As a pupil would write it: digits with a point where one is needed.
inline std::string text(const Decimal &d)
{
    if (d.digits.empty())
        return "0";
    if (d.scale >= 0)
        return d.digits + std::string(static_cast<std::size_t>(d.scale), '0');
    const auto fraction = static_cast<std::size_t>(-d.scale);
    if (fraction >= d.digits.size())
        return "0." + std::string(fraction - d.digits.size(), '0') + d.digits;
    return d.digits.substr(0, d.digits.size() - fraction) + "." + d.digits.substr(d.digits.size() - fraction);
}

// A finite double x >= 0 as m x 2^e, with m below 2^53 and e >= -1074.
struct Binary {
    std::uint64_t m;
    int e;
};
inline Binary binaryOf(double x)
{
    if (x == 0.0)
        return {0, -1074};
    int e = 0;
    std::frexp(x, &e); // x in [2^(e-1), 2^e)
    e = std::max(e - 53, -1074);
    return {static_cast<std::uint64_t>(std::ldexp(x, -e)), e};
}

// Halfway between x and the next double up (or, past the largest, the
// next power of two).
inline Decimal midpointAbove(double x)
{
    const Binary b = binaryOf(x);
    return ofBinary(2 * b.m + 1, b.e - 1);
}

// A text that is hard to round, and the double it must read as.
struct HardCase {
    Decimal text;
    double value;
    const char *what;
    int places; // how far past the midpoint's last digit the text differs from it (0: on it)
};

// For a finite double x >= 0: x written out exactly, and the midpoint
// between it and the next double up, on it (a tie goes to the even
// neighbour; past the largest double is infinity), then below it and then
// above it by one unit `places` places past its last digit, for each of
// `hairs` in turn.
inline std::vector<HardCase> hardCases(double x, std::initializer_list<int> hairs)
{
    const double next = std::nextafter(x, std::numeric_limits<double>::infinity());
    const bool nextIsEven = std::isinf(next) || binaryOf(next).m % 2 == 0;
    const Decimal mid = midpointAbove(x);
    std::vector<HardCase> cases{
        {ofBinary(binaryOf(x).m, binaryOf(x).e), x, "the double written out", 0},
        {mid, nextIsEven ? next : x, "the midpoint", 0},
    };
    for (const int places : hairs)
        cases.push_back({justBelow(mid, places), x, "below the midpoint", places});
    for (const int places : hairs)
        cases.push_back({justAbove(mid, places), next, "above the midpoint", places});
    return cases;
}

#if defined(__cpp_lib_to_chars)
// The C++ library's reading (std::from_chars) of digits with at most one
// point and no sign, past the range of doubles made what ReadNumber gives
// there: infinity above it, zero below. Nothing when the library takes the
// text for no number, or stops before its end.
inline std::optional<double> libraryRead(std::string digits)
{
    if (digits.empty() || digits.front() == '.')
        digits.insert(digits.begin(), '0');
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        const bool wholeNonZero = digits.find_first_not_of('0') < digits.find('.');
        return wholeNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}
#endif

} // namespace exact_decimal
