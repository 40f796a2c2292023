// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules.h"

#include "core/read_number.h"

using namespace Qt::Literals::StringLiterals;

namespace rules {

bool sameSign(const QString &first, const QString &second)
{
    return first.left(1) == second.left(1);
}

bool differentSign(const QString &first, const QString &second)
{
    return !sameSign(first, second);
}

QString correctSymbol(double first, double second)
{
    if (second > first)
        return u"<"_s;
    if (second < first)
        return u">"_s;
    return u"="_s;
}

bool sumIsRight(double first, double second, const QString &answer)
{
    return !IsBlank(answer) && first + second == ReadNumber(answer);
}

bool differenceIsRight(double first, double second, const QString &answer)
{
    return !IsBlank(answer) && first - second == ReadNumber(answer);
}

} // namespace rules
