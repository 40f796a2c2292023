// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules.h"

#include <algorithm>

#include "core/read_number.h"

using namespace Qt::Literals::StringLiterals;

namespace rules {

QString symbolText(Symbol symbol)
{
    switch (symbol) {
    case Symbol::Greater:
        return u">"_s;
    case Symbol::Less:
        return u"<"_s;
    case Symbol::Equal:
        break;
    }
    return u"="_s;
}

bool sameSign(int first, int second)
{
    return (first < 0) == (second < 0);
}

bool differentSign(int first, int second)
{
    return !sameSign(first, second);
}

Symbol correctSymbol(int first, int second)
{
    if (second > first)
        return Symbol::Less;
    if (second < first)
        return Symbol::Greater;
    return Symbol::Equal;
}

std::optional<double> typedNumber(QStringView typed)
{
    const std::u16string_view text(typed.utf16(), static_cast<std::size_t>(typed.size()));
    if (isBlank(text))
        return std::nullopt;
    return readNumber(text);
}

bool sumIsRight(int first, int second, std::optional<double> answer)
{
    return answer && double(first) + double(second) == *answer;
}

bool differenceIsRight(int first, int second, std::optional<double> answer)
{
    return answer && double(first) - double(second) == *answer;
}

bool productIsRight(int first, int second, std::optional<double> answer)
{
    return answer && double(first) * double(second) == *answer;
}

bool dividesExactly(int dividend, int divisor)
{
    return divisor != 0 && dividend % divisor == 0;
}

bool quotientIsRight(int dividend, int divisor, std::optional<double> answer)
{
    return answer && dividesExactly(dividend, divisor) && double(dividend / divisor) == *answer;
}

const Rule kConcordi{[](int first, int second, const Answer &) { return sameSign(first, second); },
                     WrongPair::Returned, false, Exercise::Concordi};
const Rule kDiscordi{[](int first, int second, const Answer &) { return differentSign(first, second); },
                     WrongPair::Returned, false, Exercise::Discordi};
const Rule kConfronto{[](int first, int second, const Answer &answer) {
                          return answer.symbol == correctSymbol(first, second);
                      },
                      WrongPair::Returned, true, Exercise::Confronto};
const Rule kSomma{[](int first, int second, const Answer &answer) {
                      return sumIsRight(first, second, typedNumber(answer.typed));
                  },
                  WrongPair::Kept, true, Exercise::Somma};
const Rule kDifferenza{[](int first, int second, const Answer &answer) {
                           return differenceIsRight(first, second, typedNumber(answer.typed));
                       },
                       WrongPair::Kept, true, Exercise::Differenza};
const Rule kProdotto{[](int first, int second, const Answer &answer) {
                         return productIsRight(first, second, typedNumber(answer.typed));
                     },
                     WrongPair::Kept, true, Exercise::Prodotto, nullptr, 10};
const Rule kQuoziente{[](int first, int second, const Answer &answer) {
                          return quotientIsRight(first, second, typedNumber(answer.typed));
                      },
                      WrongPair::Kept, true, Exercise::Quoziente, dividesExactly, 99, Deal::ExactQuotients};

pool::Range rangeOf(const Rule &rule, pool::Range range)
{
    return {std::min(range.range, rule.largest), range.zero && rule.takesZero};
}

pool::Numbers deal(const Rule &rule, const std::function<double()> &next, pool::Range range)
{
    const pool::Range within = rangeOf(rule, range);
    pool::Draws draws{};
    for (double &draw : draws)
        draw = next();
    if (rule.deal != Deal::ExactQuotients)
        return pool::deal(draws, within);
    pool::PairDraws pairs{};
    for (double &draw : pairs)
        draw = next();
    return pool::dealExactQuotients(draws, pairs, within);
}

} // namespace rules
