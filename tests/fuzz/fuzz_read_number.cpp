// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Coverage-guided fuzzing of ReadNumber on any UTF-16 text, each pair of
// input bytes one code unit (little-endian). Besides running clean under the
// address and undefined-behaviour checkers, every input must keep these:
//  - the value agrees exactly with a second, plainly written reader that
//    filters the spacing first and converts with the C library;
//  - the value is never NaN, and a zero is never -0;
//  - the text cut where reading stops reads the same, and whatever follows a
//    character that ends the number never matters;
//  - a blank, tab, line feed, carriage return or no-break space put between
//    any two characters changes nothing.
// A broken property aborts, so libFuzzer keeps the input as a crash.

#include "core/read_number.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::u16string text;
    text.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    const double value = ReadNumber(text);
    require(!std::isnan(value), "NaN", text);
    require(!(value == 0.0 && std::signbit(value)), "negative zero", text);

    const Reading reference = referenceRead(text);
    require(same(value, reference.value), "differs from the second reader", text);

    const std::u16string_view prefix = std::u16string_view(text).substr(0, reference.stop);
    require(same(value, ReadNumber(prefix)), "prefix up to the stop reads differently", text);

    // 'x' ends any number, so the text, an 'x' and anything at all read as the text.
    std::u16string extended(text);
    extended += u'x';
    extended += text;
    require(same(value, ReadNumber(extended)), "text after an ending character mattered", text);

    // Spacing put in anywhere: every position for short texts, a spread of
    // positions for long ones, to keep each run linear.
    const std::size_t n = text.size();
    const std::size_t step = n <= 64 ? 1 : n / 32;
    std::u16string spaced;
    for (std::size_t pos = 0; pos <= n; pos += step) {
        spaced.assign(text, 0, pos);
        spaced += kSkipped[pos % std::size(kSkipped)];
        spaced.append(text, pos);
        require(same(value, ReadNumber(spaced)), "inserted spacing changed the value", text);
    }
    spaced = text;
    spaced += u'\u00A0';
    require(same(value, ReadNumber(spaced)), "trailing spacing changed the value", text);

    return 0;
}
