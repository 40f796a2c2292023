// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The deals of the pool: what given draws make, their spread over many
// deals, and how a window's deal draws on the one generator that every
// window shares.

#include "support/pupil.h"

#include "core/deal.h"
#include "core/random.h"

#include <QAccessible>
#include <QRegularExpression>

#include <array>
#include <cmath>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// The largest draw the generator may give.
const double kJustBelowOne = std::nextafter(1.0, 0.0);

// Every number of the row drawn the same.
pool::Draws sameForEach(double magnitude, double sign)
{
    pool::Draws draws{};
    for (int k = 0; k < pool::kSize; ++k) {
        draws[std::size_t(2 * k)] = magnitude;
        draws[std::size_t(2 * k + 1)] = sign;
    }
    return draws;
}

pool::Draws nextDraws()
{
    pool::Draws draws{};
    for (double &draw : draws)
        draw = shared_random::next();
    return draws;
}

QStringList texts(const pool::Numbers &row)
{
    QStringList shown;
    for (int number : row)
        shown << pool::text(number);
    return shown;
}

} // namespace

class tst_Pool : public QObject
{
    Q_OBJECT
private slots:
    void dealOfGivenDraws_data();
    void dealOfGivenDraws();
    void drawsAreTakenMagnitudeThenSign();
    void manyDealsSpreadEvenly();
    void aWindowsDealIsTwentyFourDraws_data();
    void aWindowsDealIsTwentyFourDraws();
    void windowsDrawFromOneGenerator();
    void thePresetsRange_data();
    void thePresetsRange();
    void zeroPlayedInSomma();
};

void tst_Pool::dealOfGivenDraws_data()
{
    QTest::addColumn<double>("magnitudeDraw");
    QTest::addColumn<double>("signDraw");
    QTest::addColumn<QString>("text");
    QTest::newRow("draw 0 gives + 1") << 0.0 << 0.0 << u"+ 1"_s;
    QTest::newRow("the largest draw below 1 still gives 99") << kJustBelowOne << 0.0 << u"+ 99"_s;
    QTest::newRow("the last one-digit magnitude") << 0.09 << 0.25 << u"+ 9"_s;
    QTest::newRow("the first two-digit magnitude") << 0.1 << 0.25 << u"+ 10"_s;
    QTest::newRow("a sign draw just below one half is +") << 0.5 << std::nextafter(0.5, 0.0) << u"+ 50"_s;
    QTest::newRow("a sign draw of exactly one half is -") << 0.5 << 0.5 << u"- 50"_s;
    QTest::newRow("the largest sign draw is -") << 0.0 << kJustBelowOne << u"- 1"_s;
    QTest::newRow("- 99") << kJustBelowOne << kJustBelowOne << u"- 99"_s;
}

// The sign, one blank, the digits without a leading zero, in all twelve boxes.
void tst_Pool::dealOfGivenDraws()
{
    QFETCH(double, magnitudeDraw);
    QFETCH(double, signDraw);
    QFETCH(QString, text);
    QCOMPARE(texts(pool::deal(sameForEach(magnitudeDraw, signDraw))), QStringList(pool::kSize, text));
}

// Box k takes draws 2k - 1 (its magnitude) and 2k (its sign): here box k
// is given magnitude k and a sign that alternates. Taken the other way
// round, or shifted by one, the magnitudes would read 25 and 75.
void tst_Pool::drawsAreTakenMagnitudeThenSign()
{
    pool::Draws draws{};
    QStringList expected;
    for (int k = 1; k <= pool::kSize; ++k) {
        draws[std::size_t(2 * k - 2)] = (k - 0.5) / 99.0;
        draws[std::size_t(2 * k - 1)] = k % 2 ? 0.25 : 0.75;
        expected << (k % 2 ? u"+ "_s : u"- "_s) + QString::number(k);
    }
    QCOMPARE(texts(pool::deal(draws)), expected);
}

// Over 2000 deals from the program's generator every magnitude shows up,
// 99 too, equally often; half the numbers are negative, whatever their
// size; neighbours in a row are drawn apart from each other. A fixed seed
// keeps the figures the same on every run; the bounds are five standard
// deviations wide.
void tst_Pool::manyDealsSpreadEvenly()
{
    static const QRegularExpression form(u"^[+-] [1-9][0-9]?$"_s);
    shared_random::seed(20240917);
    constexpr int kDeals = 2000;
    constexpr int kNumbers = kDeals * pool::kSize;
    std::array<int, 100> byMagnitude{};
    int negative = 0;
    int small = 0;          // magnitudes 1 to 49
    int smallNegative = 0;
    int neighbours = 0;     // pairs of neighbouring boxes in one row
    int sameSign = 0;
    int sameMagnitude = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        std::optional<int> previous;
        for (const QString &text : texts(pool::deal(nextDraws()))) {
            QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
            const int value = *poolValue(text);
            const int magnitude = std::abs(value);
            ++byMagnitude[std::size_t(magnitude)];
            negative += value < 0;
            if (magnitude < 50) {
                ++small;
                smallNegative += value < 0;
            }
            if (previous) {
                ++neighbours;
                sameSign += (value < 0) == (*previous < 0);
                sameMagnitude += magnitude == std::abs(*previous);
            }
            previous = value;
        }
    }

    auto near = [](int count, int n, double p) {
        return std::abs(count - n * p) <= 5 * std::sqrt(n * p * (1 - p));
    };
    const double expected = kNumbers / 99.0;
    double chiSquare = 0;
    for (int magnitude = 1; magnitude <= 99; ++magnitude) {
        QVERIFY2(byMagnitude[std::size_t(magnitude)] > 0, qPrintable(QString::number(magnitude)));
        const double off = byMagnitude[std::size_t(magnitude)] - expected;
        chiSquare += off * off / expected;
    }
    // 98 degrees of freedom: mean 98, standard deviation 14.
    QVERIFY2(chiSquare < 98 + 5 * 14, qPrintable(QString::number(chiSquare)));
    QVERIFY2(near(negative, kNumbers, 0.5), qPrintable(QString::number(negative)));
    QVERIFY2(near(smallNegative, small, 0.5), qPrintable(u"%1 of %2"_s.arg(smallNegative).arg(small)));
    QVERIFY2(near(negative - smallNegative, kNumbers - small, 0.5),
             qPrintable(u"%1 of %2"_s.arg(negative - smallNegative).arg(kNumbers - small)));
    QVERIFY2(near(sameSign, neighbours, 0.5), qPrintable(u"%1 of %2"_s.arg(sameSign).arg(neighbours)));
    QVERIFY2(near(sameMagnitude, neighbours, 1 / 99.0), qPrintable(u"%1 of %2"_s.arg(sameMagnitude).arg(neighbours)));
}

void tst_Pool::aWindowsDealIsTwentyFourDraws_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : todaysExercises())
        QTest::newRow(qPrintable(nameOf(e))) << e;
}

// "Ancora" takes exactly the next 24 draws of the shared generator, seeds
// nothing, and shows the row that the deal makes of them.
void tst_Pool::aWindowsDealIsTwentyFourDraws()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    constexpr std::uint64_t kSeed = (std::uint64_t(1) << 40) + 5;
    shared_random::seed(kSeed);
    const pool::Numbers expected = pool::deal(nextDraws());
    const double after = shared_random::next();

    shared_random::seed(kSeed);
    click(window, kAncora);
    QCOMPARE(poolTexts(window), texts(expected));
    QCOMPARE(shared_random::next(), after);
}

// Deals in two windows follow one another along the one sequence.
void tst_Pool::windowsDrawFromOneGenerator()
{
    Run run;
    const Exercise first = todaysExercises().first();
    const Exercise second = todaysExercises().last();
    ExerciseWindow *one = run.open(first);
    QVERIFY(one);
    run.backToMenu(one);
    ExerciseWindow *other = run.open(second);
    QVERIFY(other);

    shared_random::seed(42);
    const pool::Numbers firstRow = pool::deal(nextDraws());
    const pool::Numbers secondRow = pool::deal(nextDraws());
    shared_random::seed(42);
    click(other, kAncora);
    run.backToMenu(other);
    QCOMPARE(run.open(first), one);
    click(one, kAncora);

    QCOMPARE(poolTexts(other), texts(firstRow));
    QCOMPARE(poolTexts(one), texts(secondRow));
}

void tst_Pool::thePresetsRange_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("zero");
    for (Exercise exercise : todaysExercises()) {
        for (bool zero : {false, true})
            QTest::addRow("%s%s", qPrintable(nameOf(exercise)), zero ? ", with 0" : "") << exercise << zero;
    }
}

// Under a preset of range 5, two hundred rows of every window stay within
// ±5, every number shown as the pool shows numbers; with 0 allowed, 0
// comes up as "0" in Confronto, Somma and Differenza, never in Concordi and
// Discordi, where a sign is the point.
void tst_Pool::thePresetsRange()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, zero);
    preset::Values preset;
    preset.range = 5;
    preset.zero = zero;
    Run run(preset);
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    bool zeroSeen = false;
    for (int row = 0; row < 200; ++row) {
        for (const QString &shown : poolTexts(window)) {
            const std::optional<int> value = poolValue(shown);
            QVERIFY2(value && std::abs(*value) <= 5, qPrintable(shown));
            zeroSeen |= *value == 0;
        }
        click(window, kAncora);
    }
    QCOMPARE(zeroSeen, zero && exercise != Exercise::Concordi && exercise != Exercise::Discordi);
}

// A 0 dealt in Somma is picked as any number is, heard as "0", and its sum
// judged right.
void tst_Pool::zeroPlayedInSomma()
{
    preset::Values preset;
    preset.range = 5;
    preset.zero = true;
    Run run(preset);
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    int zeroAt = 0;
    for (int row = 0; row < 100 && !zeroAt; ++row) {
        for (int k = 1; k <= ExerciseWindow::kPoolSize && !zeroAt; ++k) {
            if (text(window, poolName(k)) == u"0"_s)
                zeroAt = k;
        }
        if (!zeroAt)
            click(window, kAncora);
    }
    QVERIFY2(zeroAt, "no 0 in a hundred rows");
    const int other = zeroAt == 1 ? 2 : 1;
    const int second = *poolValue(text(window, poolName(other)));
    QCOMPARE(QAccessible::queryAccessibleInterface(control(window, poolName(zeroAt)))->text(QAccessible::Value),
             u"0"_s);
    clickPool(window, zeroAt);
    QVERIFY(poolUnlocked(window));
    clickPool(window, other);
    QCOMPARE(text(window, kFirstSlot), u"0"_s);
    click(window, kText20);
    type(QString::number(second));
    click(window, kOk);
    QCOMPARE(text(window, kBanner), u"ESATTO!!"_s);
}

QTEST_MAIN(tst_Pool)
#include "tst_pool.moc"
