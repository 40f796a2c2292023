// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/read_number.h"

#include <QLocale>
#include <QString>

#include <algorithm>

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

double readNumber(std::u16string_view text)
{
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool digitSeen = false;

    // The number picked out, in the one form Qt's C-locale reading is given:
    // the whole part (leading zeros left out, so the text grows only with
    // the digits that matter), then a point and the fraction if it has one.
    QString whole;
    QString fraction;

    for (const char16_t c : text) {
        if (isSkipped(c))
            continue;
        if (isDigit(c)) {
            digitSeen = true;
            if (pointSeen)
                fraction.append(QChar(c));
            else if (c != u'0' || !whole.isEmpty())
                whole.append(QChar(c));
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
    QString number = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        number += QLatin1Char('.') + fraction;
    // Correctly rounded, whatever the system's regional settings; a number
    // past the largest double reads as infinity, one below the smallest as
    // 0 (the reading says it did not fit, and the value stands).
    const double magnitude = QLocale::c().toDouble(number);
    if (magnitude == 0.0)
        return 0.0;
    return negative ? -magnitude : magnitude;
}

bool isBlank(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), isSkipped);
}
