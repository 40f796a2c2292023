// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/nearest_double.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace {

// An unsigned integer of any size, 32 bits a limb, the lowest limb first,
// with no zero limb on top (zero is no limbs at all).
using Big = std::vector<std::uint32_t>;

void trim(Big &x)
{
    while (!x.empty() && x.back() == 0)
        x.pop_back();
}

// x = x * factor + add
void multiplyAdd(Big &x, std::uint32_t factor, std::uint32_t add)
{
    std::uint64_t carry = add;
    for (std::uint32_t &limb : x) {
        const std::uint64_t t = std::uint64_t(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0)
        x.push_back(static_cast<std::uint32_t>(carry));
}

constexpr std::uint32_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                          1000000000};

void multiplyByPowerOfTen(Big &x, std::int64_t exponent)
{
    for (; exponent >= 9; exponent -= 9)
        multiplyAdd(x, kPowersOfTen[9], 0);
    multiplyAdd(x, kPowersOfTen[exponent], 0);
}

Big fromDigits(std::string_view digits)
{
    Big x;
    std::size_t i = 0;
    while (i < digits.size()) {
        const std::size_t chunk = (i == 0 && digits.size() % 9 != 0) ? digits.size() % 9 : 9;
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < chunk; ++k)
            value = value * 10 + static_cast<std::uint32_t>(digits[i + k] - '0');
        multiplyAdd(x, kPowersOfTen[chunk], value);
        i += chunk;
    }
    trim(x);
    return x;
}

std::int64_t bitLength(const Big &x)
{
    if (x.empty())
        return 0;
    std::int64_t bits = 32 * static_cast<std::int64_t>(x.size() - 1);
    for (std::uint32_t top = x.back(); top != 0; top >>= 1)
        ++bits;
    return bits;
}

void shiftLeft(Big &x, std::int64_t bits)
{
    if (x.empty() || bits == 0)
        return;
    const auto limbs = static_cast<std::size_t>(bits / 32);
    const int rest = static_cast<int>(bits % 32);
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t &limb : x) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0)
            x.push_back(carry);
    }
    x.insert(x.begin(), limbs, 0);
}

void shiftRightOne(Big &x)
{
    std::uint32_t carry = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        const std::uint32_t next = x[i] << 31;
        x[i] = (x[i] >> 1) | carry;
        carry = next;
    }
    trim(x);
}

bool lessThan(const Big &a, const Big &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i];
    }
    return false;
}

// a -= b, for a >= b
void subtract(Big &a, const Big &b)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t t = std::int64_t(a[i]) - borrow - (i < b.size() ? std::int64_t(b[i]) : 0);
        borrow = t < 0 ? 1 : 0;
        if (t < 0)
            t += std::int64_t(1) << 32;
        a[i] = static_cast<std::uint32_t>(t);
    }
    trim(a);
}

// The quotient of a / b, known to be below 2^(topBit + 1); a keeps the
// remainder.
std::uint64_t divide(Big &a, Big b, int topBit)
{
    shiftLeft(b, topBit);
    std::uint64_t quotient = 0;
    for (int bit = topBit; bit >= 0; --bit) {
        if (!lessThan(a, b)) {
            subtract(a, b);
            quotient |= std::uint64_t(1) << bit;
        }
        shiftRightOne(b);
    }
    return quotient;
}

// A double's exact decimal value has at most 767 significant digits, the
// midpoint between two neighbouring doubles at most 768. Digits past the
// first kKeptDigits can only tell whether the value lies exactly on such a
// midpoint or above it: one nonzero digit in their place tells the same.
constexpr std::size_t kKeptDigits = 800;

constexpr int kMantissaBits = 53;
constexpr int kLowestExponent = -1074;                  // of the last bit of the smallest subnormal
constexpr int kHighestExponent = 1024 - kMantissaBits;  // of the last bit of the largest double

} // namespace

double nearestDouble(std::string_view digits, std::int64_t scale)
{
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++scale;
    }
    if (digits.empty())
        return 0.0;

    // The leading digit stands for 10^top: the value lies in [10^top, 10^(top+1)).
    const auto count = static_cast<std::int64_t>(digits.size());
    const std::int64_t top = count - 1 + scale;
    if (top > std::numeric_limits<double>::max_exponent10)
        return std::numeric_limits<double>::infinity();
    if (top < -325) // below 10^-324, itself below half the smallest subnormal
        return 0.0;

    std::string kept;
    if (digits.size() > kKeptDigits) {
        // The last digit is not 0, so something nonzero is cut off.
        kept.assign(digits.substr(0, kKeptDigits));
        kept.push_back('1');
        scale += count - static_cast<std::int64_t>(kept.size());
        digits = kept;
    }

    // The value is numerator / denominator.
    Big numerator = fromDigits(digits);
    Big denominator{1};
    if (scale >= 0)
        multiplyByPowerOfTen(numerator, scale);
    else
        multiplyByPowerOfTen(denominator, -scale);

    // A quotient of 55 or 56 bits: 2^exponent times it is the value, cut
    // down, and the remainder tells whether anything was cut.
    const std::int64_t exponent = bitLength(numerator) - bitLength(denominator) - 55;
    if (exponent < 0)
        shiftLeft(numerator, -exponent);
    else
        shiftLeft(denominator, exponent);
    const std::uint64_t quotient = divide(numerator, denominator, 55);
    const bool remainder = !numerator.empty();

    // Keep 53 bits, or fewer where the value is subnormal, and round the
    // rest off to nearest, a tie to even.
    std::int64_t quotientBits = 0;
    for (std::uint64_t rest = quotient; rest != 0; rest >>= 1)
        ++quotientBits;
    std::int64_t lastBit = exponent + quotientBits - kMantissaBits;
    if (lastBit < kLowestExponent)
        lastBit = kLowestExponent;
    const std::int64_t cut = lastBit - exponent;
    if (cut > quotientBits)
        return 0.0;
    std::uint64_t mantissa = quotient >> cut;
    const bool half = ((quotient >> (cut - 1)) & 1) != 0;
    const bool below = (quotient & ((std::uint64_t(1) << (cut - 1)) - 1)) != 0 || remainder;
    if (half && (below || (mantissa & 1) != 0))
        ++mantissa;
    if (mantissa == std::uint64_t(1) << kMantissaBits) {
        mantissa >>= 1;
        ++lastBit;
    }
    if (lastBit > kHighestExponent)
        return std::numeric_limits<double>::infinity();
    // Exact: the mantissa has at most 53 bits and the power is in range.
    return std::ldexp(static_cast<double>(mantissa), static_cast<int>(lastBit));
}
