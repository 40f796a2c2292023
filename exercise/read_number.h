#pragma once

// The value of a box's text as the exercises judge it: blanks skipped
// wherever they stand, the number at the start of the text taken, "." as the
// decimal point whatever the regional settings, 0 when there is no number.
// It never fails, whatever the pupil has typed or pasted.

#include <string_view>

#if __has_include(<QString>)
#include <QString>
#include <QStringView>
#endif

// Reads, from left to right, after dropping blanks, tabs, line feeds,
// carriage returns and no-break spaces wherever they stand:
//   one optional sign, "+" or "-", then decimal digits with at most one ".".
// The first character that cannot continue the number ends it, and it and
// everything after it are ignored: a letter (so "1E3" reads 1 and "&H1F"
// reads 0), a comma, a second point, a sign after a digit or after the first
// sign ("+-5" reads 0), any other symbol.
// No digit read gives 0. Otherwise the result is the double nearest to the
// decimal read, so whole numbers up to 2^53 come out exact. A number too
// large for a double gives +infinity or -infinity, which compares unequal to
// every finite answer; one too small gives 0. A zero, "-0" included, is
// always +0.
// Pure standard C++, time linear in the length of the text.
double ReadNumber(std::u16string_view text);

#if __has_include(<QString>)
inline double ReadNumber(const QString &text)
{
    const QStringView view(text);
    return ReadNumber(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
}
#endif
