// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the number line explains, without a window: for every exercise and
// case, the sentence, the arrows and the landing point, from a round played
// as a pupil plays it (the try a kept pair is at comes from the round); and
// the line's reach and the step of its ticks.

#include "core/explanation.h"
#include "core/round.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A round whose boxes 1 and 2 hold `first` and `second`, picked in that order.
Round pairPicked(int first, int second)
{
    Round round;
    pool::Numbers numbers{};
    numbers.fill(7);
    numbers[0] = first;
    numbers[1] = second;
    round.deal(numbers);
    round.pick(1);
    round.pick(2);
    return round;
}

rules::Answer answerOf(const QString &written)
{
    if (written == u">"_s)
        return {rules::Symbol::Greater, {}};
    if (written == u"<"_s)
        return {rules::Symbol::Less, {}};
    if (written == u"="_s)
        return {rules::Symbol::Equal, {}};
    return {std::nullopt, written};
}

// "0>-7 -7>-19": the arrows, from and to.
QString arrowsText(const std::vector<explanation::Arrow> &arrows)
{
    QStringList parts;
    for (const explanation::Arrow &arrow : arrows)
        parts << u"%1>%2"_s.arg(arrow.from).arg(arrow.to);
    return parts.join(u' ');
}

const QString kMinus = u"\u2212"_s;

// The sentences are written here with "-" for the minus sign they carry.
QString withMinus(QString text)
{
    return text.replace(u'-', kMinus);
}

} // namespace

Q_DECLARE_METATYPE(const rules::Rule *)

class tst_Explanation : public QObject
{
    Q_OBJECT
private slots:
    void afterOk_data();
    void afterOk();
    void whilePicking();
    void anotherPairStartsAtTheFirstTry();
    void lineAndTicks_data();
    void lineAndTicks();
};

void tst_Explanation::afterOk_data()
{
    QTest::addColumn<const rules::Rule *>("rule");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // One answer for each try, at the same pair: "12,-19" two tries.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<QString>("landing");  // empty: none

    const rules::Rule *somma = &rules::kSomma;
    const rules::Rule *differenza = &rules::kDifferenza;
    QTest::newRow("somma, right") << somma << -7 << -12 << u"-19"_s << u"(-7) + (-12) = -19."_s
                                  << u"0>-7 -7>-19"_s << u"-19"_s;
    QTest::newRow("somma, first wrong try: the method, not where it lands")
        << somma << -7 << -12 << u"19"_s << u"Parti da -7 e scendi di 12."_s << u"0>-7 -7>-19"_s << QString();
    QTest::newRow("somma, second wrong try: where it lands, and the sum")
        << somma << -7 << -12 << u"19,-5"_s << u"Parti da -7 e scendi di 12: arrivi a -19. (-7) + (-12) = -19."_s
        << u"0>-7 -7>-19"_s << u"-19"_s;
    QTest::newRow("somma, third wrong try, as the second")
        << somma << -1 << -5 << u"6,6,6"_s << u"Parti da -1 e scendi di 5: arrivi a -6. (-1) + (-5) = -6."_s
        << u"0>-1 -1>-6"_s << u"-6"_s;
    QTest::newRow("somma, a box left blank is a wrong try")
        << somma << -2 << 5 << QString() << u"Parti da -2 e sali di 5."_s << u"0>-2 -2>3"_s << QString();
    QTest::newRow("somma, up across 0, right") << somma << -2 << 5 << u"3"_s << u"(-2) + (+5) = +3."_s
                                               << u"0>-2 -2>3"_s << u"3"_s;
    QTest::newRow("somma, opposites: to 0") << somma << 8 << -8 << u"16,16"_s
                                            << u"Parti da +8 e scendi di 8: arrivi a 0. (+8) + (-8) = 0."_s
                                            << u"0>8 8>0"_s << u"0"_s;
    QTest::newRow("somma, 0 second: no move") << somma << -4 << 0 << u"4"_s
                                              << u"Parti da -4 e resta lì: con 0 non ti sposti."_s << u"0>-4"_s
                                              << QString();
    QTest::newRow("somma, 0 first: from 0") << somma << 0 << 9 << u"0,0"_s
                                            << u"Parti da 0 e sali di 9: arrivi a +9. (0) + (+9) = +9."_s
                                            << u"0>9"_s << u"9"_s;
    QTest::newRow("somma, at the ends of the range") << somma << 99 << 99 << u"198"_s << u"(+99) + (+99) = +198."_s
                                                     << u"0>99 99>198"_s << u"198"_s;

    QTest::newRow("differenza, right") << differenza << -7 << 12 << u"-19"_s << u"-7 − (+12) = -19."_s
                                       << u"0>-7 -7>-19"_s << u"-19"_s;
    QTest::newRow("differenza, first wrong try: the opposite, and the method")
        << differenza << -7 << 12 << u"5"_s
        << u"Sottrarre è sommare l'opposto: -7 − (+12) = -7 + (-12). Parti da -7 e scendi di 12."_s
        << u"0>-7 -7>-19"_s << QString();
    QTest::newRow("differenza, second wrong try")
        << differenza << -7 << 12 << u"5,19"_s
        << u"Sottrarre è sommare l'opposto: -7 − (+12) = -7 + (-12). Parti da -7 e scendi di 12: arrivi a -19. "
           u"-7 − (+12) = -19."_s
        << u"0>-7 -7>-19"_s << u"-19"_s;
    QTest::newRow("differenza, a negative taken away: up")
        << differenza << -5 << -3 << u"-8"_s
        << u"Sottrarre è sommare l'opposto: -5 − (-3) = -5 + (+3). Parti da -5 e sali di 3."_s << u"0>-5 -5>-2"_s
        << QString();
    QTest::newRow("differenza, a negative taken away, second try")
        << differenza << -5 << -3 << u"-8,-8"_s
        << u"Sottrarre è sommare l'opposto: -5 − (-3) = -5 + (+3). Parti da -5 e sali di 3: arrivi a -2. "
           u"-5 − (-3) = -2."_s
        << u"0>-5 -5>-2"_s << u"-2"_s;
    QTest::newRow("differenza, the same number: 0") << differenza << 6 << 6 << u"0"_s << u"+6 − (+6) = 0."_s
                                                    << u"0>6 6>0"_s << u"0"_s;
    QTest::newRow("differenza, 0 taken away")
        << differenza << 3 << 0 << u"-3"_s
        << u"Sottrarre è sommare l'opposto: +3 − (0) = +3 + (0). Parti da +3 e resta lì: con 0 non ti sposti."_s
        << u"0>3"_s << QString();

    const rules::Rule *prodotto = &rules::kProdotto;
    const rules::Rule *quoziente = &rules::kQuoziente;
    QTest::newRow("prodotto, right") << prodotto << -6 << 4 << u"-24"_s << u"(-6) × (+4) = -24."_s << QString()
                                     << u"-24"_s;
    QTest::newRow("prodotto, first wrong try: the sign rule, the rest to work out")
        << prodotto << -6 << -4 << u"-24"_s << u"Segni uguali: il prodotto è positivo. Poi moltiplica 6 per 4."_s
        << QString() << QString();
    QTest::newRow("prodotto, first wrong try, other signs")
        << prodotto << 6 << -4 << u"24"_s << u"Segni diversi: il prodotto è negativo. Poi moltiplica 6 per 4."_s
        << QString() << QString();
    QTest::newRow("prodotto, second wrong try: in full")
        << prodotto << -6 << 4 << u"24,-10"_s
        << u"Segni diversi: il prodotto è negativo. 6 × 4 = 24, quindi (-6) × (+4) = -24."_s << QString()
        << u"-24"_s;
    QTest::newRow("prodotto, a factor 0") << prodotto << 0 << -7 << u"-7"_s
                                          << u"Se un fattore è 0, il prodotto è 0: (0) × (-7) = 0."_s << QString()
                                          << QString();
    QTest::newRow("quoziente, right") << quoziente << -24 << 4 << u"-6"_s << u"(-24) : (+4) = -6."_s << QString()
                                      << u"-6"_s;
    QTest::newRow("quoziente, first wrong try")
        << quoziente << -24 << -4 << u"-6"_s << u"Segni uguali: il quoziente è positivo. Poi dividi 24 per 4."_s
        << QString() << QString();
    QTest::newRow("quoziente, second wrong try")
        << quoziente << 24 << -4 << u"6,4"_s
        << u"Segni diversi: il quoziente è negativo. 24 : 4 = 6, quindi (+24) : (-4) = -6."_s << QString()
        << u"-6"_s;
    QTest::newRow("quoziente, not whole: the teacher's first try")
        << quoziente << -35 << 4 << u"-8"_s << u"-35 : +4 non dà un numero intero."_s << QString() << QString();
    QTest::newRow("quoziente, a divisor 0") << quoziente << 5 << 0 << u"0"_s
                                            << u"Non si può dividere per 0: +5 : 0 non dà nessun numero."_s
                                            << QString() << QString();
    QTest::newRow("quoziente, 0 divided") << quoziente << 0 << -3 << u"3"_s
                                          << u"0 diviso un numero qualsiasi dà 0: (0) : (-3) = 0."_s << QString()
                                          << QString();

    const rules::Rule *confronto = &rules::kConfronto;
    QTest::newRow("confronto, right") << confronto << -3 << -8 << u">"_s
                                      << u"Sulla retta -3 sta a destra di -8, quindi -3 > -8."_s << QString()
                                      << QString();
    QTest::newRow("confronto, < for >: read from the digits")
        << confronto << -3 << -8 << u"<"_s << u"Sulla retta -3 sta a destra di -8, quindi -3 > -8."_s << QString()
        << QString();
    QTest::newRow("confronto, = for <") << confronto << -8 << -2 << u"="_s
                                        << u"Sulla retta -8 sta a sinistra di -2, quindi -8 < -2."_s << QString()
                                        << QString();
    QTest::newRow("confronto, > for =") << confronto << 4 << 4 << u">"_s
                                        << u"Sulla retta +4 e +4 sono lo stesso punto, quindi +4 = +4."_s << QString()
                                        << QString();
    QTest::newRow("confronto, 0") << confronto << -3 << 0 << u">"_s
                                  << u"Sulla retta -3 sta a sinistra di 0, quindi -3 < 0."_s << QString() << QString();

    const rules::Rule *concordi = &rules::kConcordi;
    const rules::Rule *discordi = &rules::kDiscordi;
    QTest::newRow("concordi, right, both positive")
        << concordi << 5 << 12 << QString()
        << u"+5 e +12 stanno tutti e due a destra dello 0: hanno lo stesso segno, sono concordi."_s << QString()
        << QString();
    QTest::newRow("concordi, right, both negative")
        << concordi << -5 << -12 << QString()
        << u"-5 e -12 stanno tutti e due a sinistra dello 0: hanno lo stesso segno, sono concordi."_s << QString()
        << QString();
    QTest::newRow("concordi, wrong pair")
        << concordi << -7 << 3 << QString()
        << u"-7 sta a sinistra dello 0 e +3 a destra: hanno segni diversi, sono discordi."_s << QString() << QString();
    QTest::newRow("discordi, right") << discordi << 7 << -3 << QString()
                                     << u"+7 sta a destra dello 0 e -3 a sinistra: hanno segni diversi, sono discordi."_s
                                     << QString() << QString();
    QTest::newRow("discordi, wrong pair")
        << discordi << 2 << 9 << QString()
        << u"+2 e +9 stanno tutti e due a destra dello 0: hanno lo stesso segno, sono concordi."_s << QString()
        << QString();
}

void tst_Explanation::afterOk()
{
    QFETCH(const rules::Rule *, rule);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, answers);
    QFETCH(QString, sentence);
    QFETCH(QString, arrows);
    QFETCH(QString, landing);

    Round round = pairPicked(first, second);
    const QStringList tries = answers.split(u',');
    std::optional<Outcome> outcome;
    for (int i = 0; i < tries.size(); ++i) {
        outcome = round.judge(*rule, answerOf(tries[i]));
        QVERIFY(outcome);
        QCOMPARE(outcome->attempt, i + 1);
        // A pair goes on being tried only while it stays in the schema.
        if (i + 1 < tries.size())
            QVERIFY(outcome->keepPair);
    }
    const explanation::Picture picture = explanation::ofAnswer(*rule, first, second, *outcome);
    QCOMPARE(picture.sentence, withMinus(sentence));
    QCOMPARE(picture.first, first);
    QCOMPARE(picture.second, second);
    QCOMPARE(arrowsText(picture.arrows), arrows);
    QCOMPARE(picture.landing ? QString::number(*picture.landing) : QString(), landing);
    // A product's and a quotient's sign rule: the pair's case, where signs decide.
    const bool signsDecide = (rule == &rules::kProdotto || rule == &rules::kQuoziente) && first != 0 && second != 0
        && (rule == &rules::kProdotto || first % second == 0);
    QCOMPARE(picture.signRule.has_value(), signsDecide);
    if (signsDecide) {
        QCOMPARE(picture.signRule->firstNegative, first < 0);
        QCOMPARE(picture.signRule->secondNegative, second < 0);
    }
    // Every number carries its sign, and the minus is the one speech reads.
    QVERIFY(!picture.sentence.contains(u'-'));
}

void tst_Explanation::whilePicking()
{
    const explanation::Picture none = explanation::ofPicks(std::nullopt, std::nullopt);
    QVERIFY(!none.first && !none.second && none.arrows.empty() && !none.landing && none.sentence.isEmpty());
    const explanation::Picture one = explanation::ofPicks(-4, std::nullopt);
    QCOMPARE(one.first, -4);
    QVERIFY(!one.second && one.sentence.isEmpty());
}

// The try is the pair's: a kept pair given back for a new one starts over.
void tst_Explanation::anotherPairStartsAtTheFirstTry()
{
    pool::Numbers numbers{};
    for (int k = 0; k < pool::kSize; ++k)
        numbers[std::size_t(k)] = k + 1;
    Round round;
    round.deal(numbers);
    round.pick(1);
    round.pick(2);
    QCOMPARE(round.judge(rules::kSomma, answerOf(u"0"_s))->attempt, 1);
    QCOMPARE(round.judge(rules::kSomma, answerOf(u"0"_s))->attempt, 2);
    // A new first pick gives the kept pair back.
    round.pick(3);
    round.pick(4);
    QCOMPARE(round.judge(rules::kSomma, answerOf(u"0"_s))->attempt, 1);
    QCOMPARE(round.judge(rules::kSomma, answerOf(u"7"_s))->attempt, 2);
    round.useUpPair();
    round.pick(5);
    round.pick(6);
    QCOMPARE(round.judge(rules::kSomma, answerOf(u"0"_s))->attempt, 1);
    // "Ancora" and "Menu" give the pair back.
    round.returnPicks();
    round.pick(5);
    round.pick(6);
    QCOMPARE(round.judge(rules::kSomma, answerOf(u"0"_s))->attempt, 1);
    // A pair that goes back to the pool is tried afresh when picked again.
    round.returnPicks();
    round.pick(1);
    round.pick(2);
    QCOMPARE(round.judge(rules::kConfronto, answerOf(u">"_s))->attempt, 1);
}

void tst_Explanation::lineAndTicks_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("reach");
    QTest::addColumn<int>("step");

    // A band 7635 twips wide at 100 %: 509 pixels, labels of 20 at most.
    QTest::newRow("range 10: a tick at every unit") << 10 << -7 << 3 << 10 << 1;
    QTest::newRow("range 10, a sum beyond it") << 10 << -7 << -9 << 16 << 2;
    QTest::newRow("range 20") << 20 << 13 << -4 << 20 << 2;
    QTest::newRow("range 5") << 5 << 1 << 2 << 5 << 1;
    QTest::newRow("range 99") << 99 << 56 << -40 << 99 << 10;
    QTest::newRow("range 99, the largest sum") << 99 << -99 << -99 << 198 << 20;
}

void tst_Explanation::lineAndTicks()
{
    QFETCH(int, range);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, reach);
    QFETCH(int, step);

    const explanation::Picture picture =
        explanation::ofAnswer(rules::kSomma, first, second, Outcome{true, false, 1});
    QCOMPARE(explanation::reach(picture, range), reach);
    const double length = 509;
    const double label = 20;
    QCOMPARE(explanation::tickStep(reach, length, label), step);
    // The labels stand apart.
    QVERIFY(step * length / (2 * reach) >= label);
}

QTEST_GUILESS_MAIN(tst_Explanation)
#include "tst_explanation.moc"
