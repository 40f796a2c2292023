// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The value of a box's text as the exercises judge it: blanks skipped
// wherever they stand, the number at the start of the text taken, "." as the
// decimal point whatever the regional settings, 0 when there is no number.
// It never fails, whatever the pupil has typed or pasted.

#include <QString>
#include <QStringView>

#include <string_view>

// Reads, from left to right, after dropping blanks, tabs, line feeds,
// carriage returns and no-break spaces wherever they stand:
//   one optional sign, "+" or "-", then decimal digits with at most one ".".
// The first character that cannot continue the number ends it, and it and
// everything after it are ignored: a letter (so "1E3" reads 1 and "&H1F"
// reads 0), a comma, a second point, a sign after a digit or after the first
// sign ("+-5" reads 0), any other symbol.
// No digit read gives 0. Otherwise the result is the double nearest to the
// decimal read, a tie to the even one, as Qt's C-locale reading gives it;
// so whole numbers up to 2^53 come out exact. A number too large for a
// double gives +infinity or -infinity, which compares unequal to every
// finite answer; one too small gives 0. A zero, "-0" included, is always +0.
// Time linear in the length of the text.
double readNumber(std::u16string_view text);

// True when the text holds nothing but the characters readNumber skips
// (the empty text too): a box left blank, as opposed to one that reads 0.
bool isBlank(std::u16string_view text);

inline std::u16string_view utf16View(const QString &text)
{
    const QStringView view(text);
    return {view.utf16(), static_cast<std::size_t>(view.size())};
}
inline double readNumber(const QString &text)
{
    return readNumber(utf16View(text));
}
inline bool isBlank(const QString &text)
{
    return isBlank(utf16View(text));
}
