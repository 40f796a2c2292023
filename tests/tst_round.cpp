// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The round of one exercise window, with no window and no pause: the rules
// of the five exercises, the picks, what a wrong answer does with its pair,
// and the decisions that keep every number and every answer accounted for.

#include "core/round.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using rules::Answer;
using rules::Rule;
using rules::Symbol;

Q_DECLARE_METATYPE(const Rule *)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Outcome)

namespace {

// A row with a number of its own in every box: box k holds k, negated in
// the even boxes, so that a box's number tells where it came from.
pool::Numbers row(int offset = 0)
{
    pool::Numbers numbers{};
    for (int k = 1; k <= pool::kSize; ++k)
        numbers[std::size_t(k - 1)] = (k % 2 ? 1 : -1) * (k + offset);
    return numbers;
}

// What the twelve boxes hold, 0 for an empty one.
QList<int> boxes(const Round &round)
{
    QList<int> held;
    for (int k = 1; k <= Round::kPoolSize; ++k)
        held << round.number(k).value_or(0);
    return held;
}

QList<int> rowWithout(const pool::Numbers &numbers, std::initializer_list<int> emptied)
{
    QList<int> held(numbers.begin(), numbers.end());
    for (int k : emptied)
        held[k - 1] = 0;
    return held;
}

Answer typed(const QString &text)
{
    return Answer{std::nullopt, text};
}

Answer symbol(Symbol s)
{
    return Answer{s, {}};
}

// The round with a pair picked from boxes i and j of `numbers`.
Round withPair(const pool::Numbers &numbers, int i, int j)
{
    Round round;
    round.deal(numbers);
    round.pick(i);
    round.pick(j);
    return round;
}

} // namespace

class tst_Round : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void picksFillTheSchema();
    void anEmptiedBoxGivesNoPick();
    void afterAnAnswer_data();
    void afterAnAnswer();
    void keptPairGoesBackWithTheNextPick();
    void aNewRowKeepsTheSchemaAndWins();
    void judgesOnlyAWholePairOnce();
    void aQuotientPairStaysOnlyIfItDivides_data();
    void aQuotientPairStaysOnlyIfItDivides();
    void exactQuotientsInEveryRow_data();
    void exactQuotientsInEveryRow();
    void everyNumberAccountedFor();
    void wrongCountStopsAtItsLimit();
    void rightCountGoesPast16And32Bits();
};

void tst_Round::rules_data()
{
    QTest::addColumn<const Rule *>("rule");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("right");
    auto row = [](const char *name, const Rule &rule, int first, int second, const Answer &answer, bool right) {
        QTest::newRow(name) << &rule << first << second << answer << right;
    };
    row("concordi: + 7 and + 12", rules::kConcordi, 7, 12, {}, true);
    row("concordi: - 45 and - 3", rules::kConcordi, -45, -3, {}, true);
    row("concordi: + 7 and - 7", rules::kConcordi, 7, -7, {}, false);
    row("concordi: - 1 and + 99", rules::kConcordi, -1, 99, {}, false);
    row("discordi: + 7 and - 45", rules::kDiscordi, 7, -45, {}, true);
    row("discordi: - 3 and + 12", rules::kDiscordi, -3, 12, {}, true);
    row("discordi: + 7 and + 12", rules::kDiscordi, 7, 12, {}, false);
    row("discordi: - 45 and - 3", rules::kDiscordi, -45, -3, {}, false);

    row("confronto: - 3 < + 2", rules::kConfronto, -3, 2, symbol(Symbol::Less), true);
    row("confronto: - 3 > - 40", rules::kConfronto, -3, -40, symbol(Symbol::Greater), true);
    row("confronto: - 40 < - 3, the order decides", rules::kConfronto, -40, -3, symbol(Symbol::Less), true);
    row("confronto: - 40 > - 3 is false", rules::kConfronto, -40, -3, symbol(Symbol::Greater), false);
    row("confronto: + 45 = + 45", rules::kConfronto, 45, 45, symbol(Symbol::Equal), true);
    row("confronto: + 5 > - 5, same magnitude", rules::kConfronto, 5, -5, symbol(Symbol::Greater), true);
    row("confronto: + 5 = - 5 is false", rules::kConfronto, 5, -5, symbol(Symbol::Equal), false);
    row("confronto: no symbol chosen", rules::kConfronto, 5, -2, {}, false);
    row("confronto: - 3 < 0", rules::kConfronto, -3, 0, symbol(Symbol::Less), true);
    row("confronto: 0 > - 3", rules::kConfronto, 0, -3, symbol(Symbol::Greater), true);
    row("confronto: 0 < + 1", rules::kConfronto, 0, 1, symbol(Symbol::Less), true);
    row("confronto: 0 = 0", rules::kConfronto, 0, 0, symbol(Symbol::Equal), true);
    row("confronto: 0 > 0 is false", rules::kConfronto, 0, 0, symbol(Symbol::Greater), false);

    row("somma: 3", rules::kSomma, 5, -2, typed(u"3"_s), true);
    row("somma: +3", rules::kSomma, 5, -2, typed(u"+3"_s), true);
    row("somma: blanks around", rules::kSomma, 5, -2, typed(u" 3 "_s), true);
    row("somma: 3.0", rules::kSomma, 5, -2, typed(u"3.0"_s), true);
    row("somma: 3,0 reads 3", rules::kSomma, 5, -2, typed(u"3,0"_s), true);
    row("somma: 3abc reads 3", rules::kSomma, 5, -2, typed(u"3abc"_s), true);
    row("somma: -3", rules::kSomma, 5, -2, typed(u"-3"_s), false);
    row("somma: 3.5 is not 3", rules::kSomma, 5, -2, typed(u"3.5"_s), false);
    row("somma: - 99 + - 99", rules::kSomma, -99, -99, typed(u"-198"_s), true);
    row("somma: cancelling out, with 0", rules::kSomma, 12, -12, typed(u"0"_s), true);
    row("somma: cancelling out, with -0", rules::kSomma, 12, -12, typed(u"-0"_s), true);
    row("somma: cancelling out, left blank", rules::kSomma, 12, -12, typed(QString()), false);
    row("somma: cancelling out, only blanks", rules::kSomma, 12, -12, typed(u"  "_s), false);
    row("somma: cancelling out, abc reads 0", rules::kSomma, 12, -12, typed(u"abc"_s), true);
    row("somma: - 5 + + 5 = 0", rules::kSomma, -5, 5, typed(u"0"_s), true);
    row("somma: 0 + - 7", rules::kSomma, 0, -7, typed(u"-7"_s), true);
    row("somma: 0 + 0", rules::kSomma, 0, 0, typed(u"0"_s), true);
    row("somma: 0 + 0 left blank", rules::kSomma, 0, 0, typed(QString()), false);

    row("differenza: - 5 minus + 3", rules::kDifferenza, -5, 3, typed(u"-8"_s), true);
    row("differenza: - 5 minus + 3, spaced", rules::kDifferenza, -5, 3, typed(u"- 8"_s), true);
    row("differenza: - 5 minus + 3, -8,5 reads -8", rules::kDifferenza, -5, 3, typed(u"-8,5"_s), true);
    row("differenza: + 3 minus - 5, the order decides", rules::kDifferenza, 3, -5, typed(u"8"_s), true);
    row("differenza: + 3 minus - 5 is not -8", rules::kDifferenza, 3, -5, typed(u"-8"_s), false);
    row("differenza: equal numbers, 0", rules::kDifferenza, 7, 7, typed(u"0"_s), true);
    row("differenza: equal numbers, left blank", rules::kDifferenza, 7, 7, typed(QString()), false);
    row("differenza: 0 minus + 4", rules::kDifferenza, 0, 4, typed(u"-4"_s), true);
    row("differenza: - 4 minus 0", rules::kDifferenza, -4, 0, typed(u"-4"_s), true);
    row("differenza: 0 minus - 4 is not -4", rules::kDifferenza, 0, -4, typed(u"-4"_s), false);

    row("prodotto: + 6 × + 4", rules::kProdotto, 6, 4, typed(u"24"_s), true);
    row("prodotto: - 6 × - 4", rules::kProdotto, -6, -4, typed(u"24"_s), true);
    row("prodotto: + 6 × - 4", rules::kProdotto, 6, -4, typed(u"-24"_s), true);
    row("prodotto: - 6 × + 4", rules::kProdotto, -6, 4, typed(u"-24"_s), true);
    row("prodotto: - 6 × - 4 is not -24, minus times minus", rules::kProdotto, -6, -4, typed(u"-24"_s), false);
    row("prodotto: - 6 × + 4 is not 24", rules::kProdotto, -6, 4, typed(u"24"_s), false);
    row("prodotto: - 6 × + 4 is not -10, a sum's", rules::kProdotto, -6, 4, typed(u"-2"_s), false);
    row("prodotto: 0 × - 7", rules::kProdotto, 0, -7, typed(u"0"_s), true);
    row("prodotto: - 7 × 0, left blank", rules::kProdotto, -7, 0, typed(QString()), false);
    row("prodotto: the largest factors, - 10 × - 10", rules::kProdotto, -10, -10, typed(u"100"_s), true);
    row("prodotto: the largest of the range, - 99 × + 99", rules::kProdotto, -99, 99, typed(u"-9801"_s), true);
    row("prodotto: 24,0 reads 24", rules::kProdotto, 6, 4, typed(u"24,0"_s), true);

    row("quoziente: + 24 : + 4", rules::kQuoziente, 24, 4, typed(u"6"_s), true);
    row("quoziente: - 24 : - 4", rules::kQuoziente, -24, -4, typed(u"6"_s), true);
    row("quoziente: + 24 : - 4", rules::kQuoziente, 24, -4, typed(u"-6"_s), true);
    row("quoziente: - 24 : + 4", rules::kQuoziente, -24, 4, typed(u"-6"_s), true);
    row("quoziente: - 24 : - 4 is not -6", rules::kQuoziente, -24, -4, typed(u"-6"_s), false);
    row("quoziente: the order decides, + 4 : - 24", rules::kQuoziente, 4, -24, typed(u"-6"_s), false);
    row("quoziente: - 35 : + 4 is not whole", rules::kQuoziente, -35, 4, typed(u"-8"_s), false);
    row("quoziente: - 35 : + 4 is not whole, -8.75 neither", rules::kQuoziente, -35, 4, typed(u"-8.75"_s), false);
    row("quoziente: 0 : - 7", rules::kQuoziente, 0, -7, typed(u"0"_s), true);
    row("quoziente: - 7 : 0, never", rules::kQuoziente, -7, 0, typed(u"0"_s), false);
    row("quoziente: 0 : 0, never", rules::kQuoziente, 0, 0, typed(u"0"_s), false);
    row("quoziente: the largest of the range, - 99 : + 1", rules::kQuoziente, -99, 1, typed(u"-99"_s), true);
    row("quoziente: - 99 : - 99", rules::kQuoziente, -99, -99, typed(u"1"_s), true);
    row("quoziente: + 98 : - 2", rules::kQuoziente, 98, -2, typed(u"-49"_s), true);
}

// Each rule judges a whole pair exactly: signs, order, symbols, and a typed
// answer as ReadNumber reads it, a blank box never being right.
void tst_Round::rules()
{
    QFETCH(const Rule *, rule);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(Answer, answer);
    QFETCH(bool, right);
    QCOMPARE(rule->isRight(first, second, answer), right);

    // The round says the same, once the pair is picked in that order.
    pool::Numbers numbers = row();
    numbers[2] = first;
    numbers[7] = second;
    Round round = withPair(numbers, 3, 8);
    const std::optional<Outcome> outcome = round.judge(*rule, answer);
    QVERIFY(outcome);
    QCOMPARE(outcome->right, right);
}

// A first pick fills the first slot and empties its box; a second fills the
// second slot; the boxes they came from are remembered.
void tst_Round::picksFillTheSchema()
{
    const pool::Numbers numbers = row();
    Round round;
    round.deal(numbers);
    QVERIFY(!round.awaitsSecond());
    QCOMPARE(round.firstPick(), 0);

    QCOMPARE(round.pick(3), Round::Pick::First);
    QCOMPARE(round.first(), numbers[2]);
    QCOMPARE(round.second(), std::nullopt);
    QVERIFY(round.awaitsSecond());
    QCOMPARE(round.firstPick(), 3);
    QCOMPARE(boxes(round), rowWithout(numbers, {3}));
    QVERIFY(!round.pairInSchema());

    QCOMPARE(round.pick(12), Round::Pick::Second);
    QCOMPARE(round.first(), numbers[2]);
    QCOMPARE(round.second(), numbers[11]);
    QVERIFY(!round.awaitsSecond());
    QCOMPARE(round.firstPick(), 3);
    QCOMPARE(boxes(round), rowWithout(numbers, {3, 12}));
    QVERIFY(round.pairInSchema());

    // Each number knows its way back: to box 3 and to box 12.
    Round back = round;
    back.returnPicks();
    QCOMPARE(boxes(back), QList<int>(numbers.begin(), numbers.end()));
}

// A box that a pick has emptied, and a box that is not in the pool, give
// nothing, and nothing of the round changes.
void tst_Round::anEmptiedBoxGivesNoPick()
{
    const pool::Numbers numbers = row();
    Round round;
    round.deal(numbers);
    round.pick(5);
    for (int box : {5, 0, 13, -1}) {
        QCOMPARE(round.pick(box), Round::Pick::None);
        QVERIFY(round.awaitsSecond());
        QCOMPARE(round.first(), numbers[4]);
        QCOMPARE(round.second(), std::nullopt);
        QCOMPARE(boxes(round), rowWithout(numbers, {5}));
    }
}

void tst_Round::afterAnAnswer_data()
{
    QTest::addColumn<const Rule *>("rule");
    QTest::addColumn<Outcome>("outcome");
    // Boxes 1 and 3 hold + 1 and + 3; 1 and 2, + 1 and - 2.
    QTest::addColumn<int>("second");
    QTest::newRow("concordi, right") << &rules::kConcordi << Outcome{true, false} << 3;
    QTest::newRow("concordi, wrong: returned") << &rules::kConcordi << Outcome{false, false} << 2;
    QTest::newRow("discordi, wrong: returned") << &rules::kDiscordi << Outcome{false, false} << 3;
    QTest::newRow("confronto, right") << &rules::kConfronto << Outcome{true, false} << 2;
    QTest::newRow("confronto, wrong: returned") << &rules::kConfronto << Outcome{false, false} << 3;
    QTest::newRow("somma, right") << &rules::kSomma << Outcome{true, false} << 3;
    QTest::newRow("somma, wrong: kept") << &rules::kSomma << Outcome{false, true} << 3;
    QTest::newRow("differenza, wrong: kept") << &rules::kDifferenza << Outcome{false, true} << 2;
    QTest::newRow("prodotto, right") << &rules::kProdotto << Outcome{true, false} << 2;
    QTest::newRow("prodotto, wrong: kept") << &rules::kProdotto << Outcome{false, true} << 3;
    // + 1 : + 3 and + 1 : - 2 give no whole number: back to the pool.
    QTest::newRow("quoziente, not whole: returned") << &rules::kQuoziente << Outcome{false, false} << 3;
    QTest::newRow("quoziente, not whole, whatever typed: returned") << &rules::kQuoziente << Outcome{false, false} << 2;
}

// What each outcome asks of the pair, as the window carries it out: a right
// pair is used up, a returned one goes back to its boxes, a kept one stays.
void tst_Round::afterAnAnswer()
{
    QFETCH(const Rule *, rule);
    QFETCH(Outcome, outcome);
    QFETCH(int, second);
    const bool right = outcome.right;
    const pool::Numbers numbers = row();
    Round round = withPair(numbers, 1, second);
    const int a = numbers[0];
    const int b = numbers[std::size_t(second - 1)];
    Answer answer;
    if (rule == &rules::kConfronto)
        answer.symbol = right ? rules::correctSymbol(a, b) : Symbol::Equal;
    if (rule == &rules::kSomma)
        answer.typed = QString::number(a + b + (right ? 0 : 1));
    if (rule == &rules::kDifferenza)
        answer.typed = QString::number(a - b + (right ? 0 : 1));
    if (rule == &rules::kProdotto)
        answer.typed = QString::number(a * b + (right ? 0 : 1));
    if (rule == &rules::kQuoziente)
        answer.typed = QString::number(a / b + (right ? 0 : 1));

    QCOMPARE(round.judge(*rule, answer), outcome);
    if (outcome.right)
        round.useUpPair();
    else if (!outcome.keepPair)
        round.returnPicks();

    if (outcome.right || !outcome.keepPair) {
        QCOMPARE(round.first(), std::nullopt);
        QCOMPARE(round.second(), std::nullopt);
    } else {
        QCOMPARE(round.first(), a);
        QCOMPARE(round.second(), b);
    }
    const QList<int> expected = outcome.right || outcome.keepPair ? rowWithout(numbers, {1, second})
                                                                  : QList<int>(numbers.begin(), numbers.end());
    QCOMPARE(boxes(round), expected);
    // The picks stay as the pair left them: the next pick is a first one.
    QVERIFY(!round.awaitsSecond());
    QCOMPARE(round.firstPick(), 1);
}

// After a wrong sum the pair stays for another try; a new first pick puts
// it back where it came from, so no number is lost.
void tst_Round::keptPairGoesBackWithTheNextPick()
{
    const pool::Numbers numbers = row();
    Round round = withPair(numbers, 4, 9);
    QCOMPARE(round.judge(rules::kSomma, typed(u"1000"_s)), (Outcome{false, true}));
    QCOMPARE(round.first(), numbers[3]);

    QCOMPARE(round.pick(6), Round::Pick::First);
    QCOMPARE(round.first(), numbers[5]);
    QCOMPARE(round.second(), std::nullopt);
    QCOMPARE(boxes(round), rowWithout(numbers, {6}));
    QVERIFY(round.awaitsSecond());
}

// "Ancora" deals all twelve boxes and leaves the schema and the picks alone;
// a number given back then does not overwrite the new row's.
void tst_Round::aNewRowKeepsTheSchemaAndWins()
{
    const pool::Numbers first = row();
    const pool::Numbers second = row(20);
    Round round;
    round.deal(first);
    round.pick(2);
    round.deal(second);
    QCOMPARE(boxes(round), QList<int>(second.begin(), second.end()));
    QCOMPARE(round.first(), first[1]);
    QVERIFY(round.awaitsSecond());

    // The box the first number came from holds a new one and can be picked:
    // it fills the second slot.
    QCOMPARE(round.pick(2), Round::Pick::Second);
    QCOMPARE(round.second(), second[1]);
    QVERIFY(round.judge(rules::kConcordi));
    round.returnPicks();
    // The old number comes back to its empty box; the new one, whose box
    // was refilled first, is the one dropped.
    QCOMPARE(round.number(2), first[1]);

    // A whole pair stands, then a new row: the pair is judged as it stands
    // and returned only to boxes that are empty.
    Round kept = withPair(first, 1, 5);
    kept.deal(second);
    QVERIFY(kept.judge(rules::kDiscordi));
    kept.returnPicks();
    QCOMPARE(boxes(kept), QList<int>(second.begin(), second.end()));
}

void tst_Round::aQuotientPairStaysOnlyIfItDivides_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("kept");
    QTest::newRow("whole, typed wrong: kept for correction") << -24 << 4 << u"6"_s << true;
    QTest::newRow("whole, left blank: kept") << -24 << 4 << QString() << true;
    QTest::newRow("0 : n, typed wrong: kept") << 0 << -3 << u"3"_s << true;
    QTest::newRow("not whole: back to the pool") << -35 << 4 << u"-8"_s << false;
    QTest::newRow("a divisor 0: back to the pool") << 5 << 0 << u"0"_s << false;
}

// A wrong quotient is corrected where there is a whole one to type; a pair
// with none goes back to the pool, as a wrong pair does in Concordi.
void tst_Round::aQuotientPairStaysOnlyIfItDivides()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QString, typed);
    QFETCH(bool, kept);
    pool::Numbers numbers = row();
    numbers[0] = dividend;
    numbers[1] = divisor;
    Round round = withPair(numbers, 1, 2);
    QCOMPARE(round.judge(rules::kQuoziente, ::typed(typed)), (Outcome{false, kept}));
}

void tst_Round::exactQuotientsInEveryRow_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("zero");
    for (int range : {5, 10, 20, 99}) {
        QTest::addRow("range %d", range) << range << false;
        QTest::addRow("range %d, with 0", range) << range << true;
    }
}

// Every Quoziente row has three disjoint pairs of boxes that divide
// exactly, within the range, none with a divisor 0; and the rest of the row
// is dealt as any other.
void tst_Round::exactQuotientsInEveryRow()
{
    QFETCH(int, range);
    QFETCH(bool, zero);
    std::mt19937 generator(20270103u + unsigned(range));
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    bool zeroDealt = false;
    for (int d = 0; d < 10000; ++d) {
        pool::Draws draws{};
        pool::PairDraws more{};
        for (double &r : draws)
            r = draw(generator);
        for (double &r : more)
            r = draw(generator);
        const pool::Numbers numbers = pool::dealExactQuotients(draws, more, {range, zero});
        for (int n : numbers) {
            QVERIFY2(std::abs(n) <= range, qPrintable(QString::number(n)));
            QVERIFY(zero || n != 0);
            zeroDealt = zeroDealt || n == 0;
        }
        // Three disjoint exact pairs, found the long way: every pair of
        // boxes tried, and a matching of three sought among them.
        std::vector<std::pair<int, int>> exact;
        for (int i = 0; i < pool::kSize; ++i) {
            for (int j = 0; j < pool::kSize; ++j) {
                if (i != j && rules::dividesExactly(numbers[std::size_t(i)], numbers[std::size_t(j)]))
                    exact.emplace_back(i, j);
            }
        }
        bool found = false;
        for (std::size_t x = 0; x < exact.size() && !found; ++x) {
            for (std::size_t y = x + 1; y < exact.size() && !found; ++y) {
                for (std::size_t z = y + 1; z < exact.size() && !found; ++z) {
                    const std::array<int, 6> used{exact[x].first, exact[x].second, exact[y].first,
                                                  exact[y].second, exact[z].first, exact[z].second};
                    std::array<int, 6> sorted = used;
                    std::sort(sorted.begin(), sorted.end());
                    found = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
                }
            }
        }
        QVERIFY2(found, qPrintable(QString::fromStdString([&numbers] {
                     std::string dealt;
                     for (int n : numbers)
                         dealt += std::to_string(n) + ' ';
                     return dealt;
                 }())));
    }
    QCOMPARE(zeroDealt, zero);
}

// No whole pair, no judgement and no count; each "Ok" on a pair counts once.
void tst_Round::judgesOnlyAWholePairOnce()
{
    const pool::Numbers numbers = row();
    Round round;
    round.deal(numbers);
    QCOMPARE(round.judge(rules::kConcordi), std::nullopt);
    round.pick(1);
    QCOMPARE(round.judge(rules::kConcordi), std::nullopt);
    QCOMPARE(round.score().right, 0u);
    QCOMPARE(round.score().wrong, 0);

    round.pick(3);
    QVERIFY(round.judge(rules::kConcordi));
    QCOMPARE(round.score().right, 1u);
    // Counted again, as the pair's second try.
    QCOMPARE(round.judge(rules::kDiscordi), (Outcome{false, false, 2}));
    QCOMPARE(round.score().right, 1u);
    QCOMPARE(round.score().wrong, 1);
}

// Thousands of random moves, each carried out as the window does: every
// number of the row is in its box, in a slot, or gone with a right pair, and
// every judgement counts exactly once.
void tst_Round::everyNumberAccountedFor()
{
    std::mt19937 random(20261224);
    const Rule *const all[] = {&rules::kConcordi, &rules::kDiscordi, &rules::kConfronto, &rules::kSomma,
                               &rules::kDifferenza};
    for (const Rule *rule : all) {
        Round round;
        round.deal(row());
        int usedUp = 0;
        std::uint64_t judged = 0;
        for (int move = 0; move < 5000; ++move) {
            const int what = int(random() % 10);
            if (what < 7) {
                round.pick(int(random() % 14));
            } else if (what < 9) {
                const Answer answer{Symbol(random() % 3), QString::number(int(random() % 7) - 3)};
                if (const std::optional<Outcome> outcome = round.judge(*rule, answer)) {
                    ++judged;
                    if (outcome->right) {
                        round.useUpPair();
                        usedUp += 2;
                    } else if (!outcome->keepPair) {
                        round.returnPicks();
                    }
                }
            } else if (usedUp >= 10 && !round.first() && !round.second()) {
                // A fresh row once the pairs are used up, as a pupil would.
                round.deal(row());
                usedUp = 0;
            }
            int held = 0;
            for (int k = 1; k <= Round::kPoolSize; ++k)
                held += round.number(k) ? 1 : 0;
            held += round.first() ? 1 : 0;
            held += round.second() ? 1 : 0;
            if (held + usedUp != pool::kSize)
                QFAIL(qPrintable(u"move %1: %2 held, %3 used up"_s.arg(move).arg(held).arg(usedUp)));
            QCOMPARE(round.score().right + std::uint64_t(round.score().wrong), judged);
        }
    }
}

// Wrong answers up to the 16-bit limit; one more is still wrong and still
// gives its pair back, but the count stays; right answers go on counting.
void tst_Round::wrongCountStopsAtItsLimit()
{
    constexpr score::WrongCount kLimit = std::numeric_limits<score::WrongCount>::max();
    const pool::Numbers numbers = row();
    Round round;
    round.deal(numbers);
    for (int answer = 1; answer <= kLimit + 2; ++answer) {
        round.pick(1);
        round.pick(2);
        QCOMPARE(round.judge(rules::kConcordi), (Outcome{false, false}));
        round.returnPicks();
        QCOMPARE(round.score().wrong, score::WrongCount(std::min<int>(answer, kLimit)));
    }
    QCOMPARE(boxes(round), QList<int>(numbers.begin(), numbers.end()));
    round.pick(1);
    round.pick(3);
    QCOMPARE(round.judge(rules::kConcordi), (Outcome{true, false}));
    QCOMPARE(round.score().right, 1u);
    QCOMPARE(round.score().wrong, kLimit);
    QCOMPARE(round.score().percentRight(), 0.0);
    QCOMPARE(round.score().percentWrong(), 100.0);
}

// The right count widens past 16 and 32 bits as any other count does.
void tst_Round::rightCountGoesPast16And32Bits()
{
    score::Score score{32767, 0};
    score.recordRight();
    QCOMPARE(score.right, 32768u);
    score = {std::numeric_limits<std::uint32_t>::max(), 0};
    score.recordRight();
    QCOMPARE(score.right, score::RightCount(1) << 32);
    QCOMPARE(score.percentRight(), 100.0);
    score.recordWrong();
    QCOMPARE(score.percentRight(), 99.0);
    QCOMPARE(score.percentWrong(), 1.0);
}

QTEST_APPLESS_MAIN(tst_Round)
#include "tst_round.moc"
