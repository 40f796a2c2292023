// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Coverage-guided fuzzing of ReadNumber on any UTF-16 text, each pair of
// input bytes one code unit (little-endian). Besides running clean under the
// address and undefined-behaviour checkers, every input must keep these:
//  - the value agrees exactly with a second, plainly written reader that
//    filters the spacing first and converts with the C library, and with
//    the C++ library's std::from_chars;
//  - the value is never NaN, and a zero is never -0;
//  - the text cut where reading stops reads the same, and whatever follows a
//    character that ends the number never matters;
//  - a blank, tab, line feed, carriage return or no-break space put between
//    any two characters changes nothing.
// The first eight bytes of an input are also read as a double, and the
// texts that are hardest to round are made from it (the double written out
// exactly, the midpoint to the next double, and a hair either side of it, at
// a distance that the bytes after choose): each reads as the neighbour it
// must, and as std::from_chars reads it.
// A broken property aborts, so libFuzzer keeps the input as a crash.

#include "core/read_number.h"

#include "../support/exact_decimal.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char16_t kSkipped[] = {u' ', u'\t', u'\n', u'\r', u'\u00A0'};

bool isSkipped(char16_t c)
{
    for (char16_t s : kSkipped)
        if (c == s)
            return true;
    return false;
}

struct Reading
{
    double value;
    std::size_t stop; // index of the character that ended the number, or the length
};

// The second reader: drop the spacing, match sign, digits and one point on
// what is left, convert the match with strtod (this process keeps the "C"
// locale, so its point is ".").
Reading referenceRead(std::u16string_view text)
{
    std::u16string kept;
    std::vector<std::size_t> where;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isSkipped(text[i])) {
            kept.push_back(text[i]);
            where.push_back(i);
        }
    }

    std::size_t i = 0;
    std::string match;
    if (i < kept.size() && (kept[i] == u'+' || kept[i] == u'-'))
        match.push_back(static_cast<char>(kept[i++]));
    bool point = false;
    bool digit = false;
    for (; i < kept.size(); ++i) {
        const char16_t c = kept[i];
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        match.push_back(static_cast<char>(c));
    }
    const std::size_t stop = i < kept.size() ? where[i] : text.size();
    if (!digit)
        return {0.0, stop};

    const double value = std::strtod(match.c_str(), nullptr);
    return {value == 0.0 ? 0.0 : value, stop};
}

// The C++ library's reading of digits with at most one point and no sign
// (exact_decimal::libraryRead), which must take all of them.
double fromChars(const std::string &digits)
{
    const std::optional<double> value = exact_decimal::libraryRead(digits);
    if (!value)
        std::abort();
    return *value;
}

// The same match through std::from_chars.
double fromCharsRead(std::u16string_view text)
{
    std::string kept;
    for (const char16_t c : text) {
        if (!isSkipped(c))
            kept.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-'))
        negative = kept[i++] == '-';
    std::string digits;
    bool point = false;
    bool digit = false;
    for (; i < kept.size(); ++i) {
        const char c = kept[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        digits.push_back(c);
    }
    if (!digit)
        return 0.0;
    const double magnitude = fromChars(digits);
    return magnitude == 0.0 ? 0.0 : negative ? -magnitude : magnitude;
}

void require(bool ok, const char *what, std::u16string_view text)
{
    if (ok)
        return;
    std::fprintf(stderr, "broken: %s; text of %zu code units:", what, text.size());
    for (std::size_t i = 0; i < text.size() && i < 64; ++i)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(text[i]));
    std::fprintf(stderr, "\n");
    std::abort();
}

// == keeps -0 equal to 0 and would show up any NaN as unequal.
bool same(double a, double b)
{
    return a == b;
}

std::u16string utf16(const std::string &ascii)
{
    return {ascii.begin(), ascii.end()};
}

void checkHardCases(const std::uint8_t *data, std::size_t size)
{
    using namespace exact_decimal;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    x = std::fabs(x);
    if (!std::isfinite(x))
        return;
    // How far from the midpoint the hair is: 1 to 1024 places past its last digit.
    const int hair = 1 + (size > 8 ? data[8] : 0) * 4 + (size > 9 ? data[9] % 4 : 0);

    for (const HardCase &c : hardCases(x, {hair})) {
        const std::string written = text(c.text);
        const std::u16string asText = utf16(written);
        const double read = readNumber(asText);
        require(same(read, c.value), c.what, asText);
        require(same(read, fromChars(written)), "differs from std::from_chars", asText);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::u16string text;
    text.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    const double value = readNumber(text);
    require(!std::isnan(value), "NaN", text);
    require(!(value == 0.0 && std::signbit(value)), "negative zero", text);

    const Reading reference = referenceRead(text);
    require(same(value, reference.value), "differs from the second reader", text);
    require(same(value, fromCharsRead(text)), "differs from std::from_chars", text);

    const std::u16string_view prefix = std::u16string_view(text).substr(0, reference.stop);
    require(same(value, readNumber(prefix)), "prefix up to the stop reads differently", text);

    // 'x' ends any number, so the text, an 'x' and anything at all read as the text.
    std::u16string extended(text);
    extended += u'x';
    extended += text;
    require(same(value, readNumber(extended)), "text after an ending character mattered", text);

    // Spacing put in anywhere: every position for short texts, a spread of
    // positions for long ones, to keep each run linear.
    const std::size_t n = text.size();
    const std::size_t step = n <= 64 ? 1 : n / 32;
    std::u16string spaced;
    for (std::size_t pos = 0; pos <= n; pos += step) {
        spaced.assign(text, 0, pos);
        spaced += kSkipped[pos % std::size(kSkipped)];
        spaced.append(text, pos);
        require(same(value, readNumber(spaced)), "inserted spacing changed the value", text);
    }
    spaced = text;
    spaced += u'\u00A0';
    require(same(value, readNumber(spaced)), "trailing spacing changed the value", text);

    if (size >= 8)
        checkHardCases(data, size);
    return 0;
}
