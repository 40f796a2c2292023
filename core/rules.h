// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rule of each exercise, as a function of the texts and numbers that
// stand in the schema. Numbers are judged exactly, texts code for code.

#include <QString>

namespace rules {

// The sign of a slot is its first character; an empty slot has none, and two
// empty slots count as the same sign.
bool sameSign(const QString &first, const QString &second);
bool differentSign(const QString &first, const QString &second);

// The symbol that makes "first symbol second" true: "<", ">" or "=".
QString correctSymbol(double first, double second);

// The typed answer is read with ReadNumber ("3,5" reads 3, "abc" reads 0);
// a box left blank is no answer and never right, not even for "+ 12" and
// "- 12".
bool sumIsRight(double first, double second, const QString &answer);
bool differenceIsRight(double first, double second, const QString &answer);

} // namespace rules
