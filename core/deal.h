// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Dealing a row of the pool: twelve signed numbers from 24 draws of the
// shared generator, and the one form in which a pool number is shown.

#include <QString>
#include <QStringList>

#include <array>

namespace pool {

constexpr int kSize = 12;            // boxes in a row
constexpr int kDraws = 2 * kSize;    // a magnitude and a sign for each

// Draws r with 0 <= r < 1, in the order they are taken: the magnitude of
// number 1, its sign, the magnitude of number 2, and so on.
using Draws = std::array<double, kDraws>;
// The twelve numbers of a row; box k holds number k - 1.
using Numbers = std::array<int, kSize>;

// How far a deal goes: magnitudes from 1 to `range`, and 0 too where
// `zero` says so. The program's own: from -99 to 99, never 0.
struct Range {
    int range = 99;
    bool zero = false;
};

// A magnitude draw r gives floor(N r) + 1, from 1 to N = range.range; with
// 0 allowed, floor((N + 1) r), from 0 to N. A sign draw below one half gives
// a positive number, from one half up a negative one; 0 has no sign.
Numbers deal(const Draws &draws, Range range = {});

// Quoziente's row: a row dealt as above, with three disjoint pairs of
// boxes then given a dividend and a divisor that divide exactly (a divisor
// from 2 to 10, never more than the range; a quotient from 1, or 0 where
// the range allows 0, such that the dividend stays within the range).
// `more` places the pairs (six draws: the dividend's box, the divisor's,
// for each pair in turn, among the boxes not yet taken) and gives each its
// divisor's magnitude and sign and its quotient's magnitude and sign.
constexpr int kPairs = 3;
using PairDraws = std::array<double, 2 * kPairs + 4 * kPairs>;
Numbers dealExactQuotients(const Draws &draws, const PairDraws &more, Range range = {});

// How a pool number is shown, in the pool and in the schema: the sign, a
// blank and the digits, "+ 7", "- 45"; 0 as "0", without a sign.
QString text(int number);
// How it is read out: the sign as a word, "più 7", "meno 45", and 0 as
// "0". Italian speech says a sign shown apart from its digits only at its
// higher punctuation levels, and "+" not at all at the lowest.
QString spoken(int number);

// Every text a deal can give, "0" and "+ 1" to "- 99": what a pool box or
// a slot may have to show.
const QStringList &everyText();

} // namespace pool
