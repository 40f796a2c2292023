// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rule of each exercise, on the two numbers of the schema and the
// pupil's answer. Numbers are judged exactly; the only text read is what the
// pupil typed.

#include "core/deal.h"

#include <QString>
#include <QStringView>

#include <functional>

#include <optional>

namespace rules {

// The three symbols of Confronto, as its buttons show them.
enum class Symbol { Greater, Less, Equal };
QString symbolText(Symbol symbol);

// What the pupil answers with besides the pair: the symbol chosen in
// Confronto, the text typed into the answer box in Somma and Differenza.
struct Answer {
    std::optional<Symbol> symbol;
    QString typed;
};

bool sameSign(int first, int second);
bool differentSign(int first, int second);

// The symbol that makes "first symbol second" true.
Symbol correctSymbol(int first, int second);

// A typed answer as a number, read with readNumber ("3,5" reads 3, "abc"
// reads 0); nothing for a box left blank, which is no answer.
std::optional<double> typedNumber(QStringView typed);
// A box left blank is never right, not even for "+ 12" and "- 12".
bool sumIsRight(int first, int second, std::optional<double> answer);
bool differenceIsRight(int first, int second, std::optional<double> answer);
bool productIsRight(int first, int second, std::optional<double> answer);
// Whether the quotient of dividend and divisor is a whole number: never
// for a divisor 0.
bool dividesExactly(int dividend, int divisor);
bool quotientIsRight(int dividend, int divisor, std::optional<double> answer);

// What a wrong answer does with the pair: back into the pool boxes it came
// from, or kept in the schema for the pupil to correct the answer.
enum class WrongPair { Returned, Kept };

// Which exercise a rule is, for what "Ok" explains of it.
enum class Exercise { Concordi, Discordi, Confronto, Somma, Differenza, Prodotto, Quoziente };

// How a rule's row is dealt: each number on its own, or with three
// disjoint pairs that divide exactly.
enum class Deal { EachOnItsOwn, ExactQuotients };

// An exercise's rule.
struct Rule {
    bool (*isRight)(int first, int second, const Answer &answer);
    WrongPair wrongPair;
    // Whether 0 may be dealt where the teacher's preset allows it: not
    // where the rule is about signs, since 0 has none.
    bool takesZero = true;
    Exercise exercise = Exercise::Concordi;
    // Where a wrong pair is kept, whether this one is: a pair whose
    // quotient is not whole has no right answer to correct, and goes back.
    // Every pair where this is not given.
    bool (*keepsPair)(int first, int second) = nullptr;
    // The largest magnitude dealt, where the rule asks for less than the
    // preset's range: Prodotto's factors stop at 10.
    int largest = 99;
    Deal deal = Deal::EachOnItsOwn;
};

extern const Rule kConcordi;
extern const Rule kDiscordi;
extern const Rule kConfronto;
extern const Rule kSomma;
extern const Rule kDifferenza;
extern const Rule kProdotto;
extern const Rule kQuoziente;

// How far `rule` deals under the preset's `range`: no further than the
// rule itself goes.
pool::Range rangeOf(const Rule &rule, pool::Range range);
// A row for `rule`, within rangeOf(rule, range), from the draws `next`
// gives (each 0 <= r < 1): a row's 24 first, and a row of exact quotients
// takes its pairs' after them.
pool::Numbers deal(const Rule &rule, const std::function<double()> &next, pool::Range range);

} // namespace rules
