// The deals of the pool: their form, their spread over many deals, and how
// they draw on the one generator that every window shares.

#include "support/pupil.h"

#include "exercise/random.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

const QRegularExpression kPoolNumber(u"^([+-]) ([1-9][0-9]?)$"_s);

// The row that 24 draws make: for each box a magnitude, then a sign.
QStringList rowFrom(const QList<double> &draws)
{
    QStringList row;
    for (int k = 0; k < 12; ++k) {
        const int magnitude = int(std::floor(99 * draws[2 * k])) + 1;
        const QString sign = draws[2 * k + 1] < 0.5 ? u"+"_s : u"-"_s;
        row << sign + u" "_s + QString::number(magnitude);
    }
    return row;
}

QList<double> draws(int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << shared_random::next();
    return values;
}

} // namespace

class tst_Pool : public QObject
{
    Q_OBJECT
private slots:
    void manyDealsSpreadEvenly();
    void aDealIsTwentyFourDraws_data();
    void aDealIsTwentyFourDraws();
    void windowsDrawFromOneGenerator();
};

// Over 2000 deals every magnitude shows up, 99 too, equally often; half the
// numbers are negative, whatever their size; and neighbours in a row are
// drawn apart from each other. A fixed seed keeps the figures the same on
// every run; the bounds are five standard deviations wide.
void tst_Pool::manyDealsSpreadEvenly()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    shared_random::seed(20240917);

    constexpr int kDeals = 2000;
    constexpr int kNumbers = kDeals * 12;
    std::array<int, 100> byMagnitude{};
    int negative = 0;
    int small = 0;          // magnitudes 1 to 49
    int smallNegative = 0;
    int neighbours = 0;     // pairs of neighbouring boxes in one row
    int sameSign = 0;
    int sameMagnitude = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        click(window, u"Command2"_s);
        int previousMagnitude = 0;
        QString previousSign;
        for (const QString &number : poolTexts(window)) {
            const QRegularExpressionMatch match = kPoolNumber.match(number);
            QVERIFY2(match.hasMatch(), qPrintable(number));
            const QString sign = match.captured(1);
            const int magnitude = match.captured(2).toInt();
            ++byMagnitude[std::size_t(magnitude)];
            const bool minus = sign == u"-"_s;
            negative += minus;
            if (magnitude < 50) {
                ++small;
                smallNegative += minus;
            }
            if (previousMagnitude) {
                ++neighbours;
                sameSign += sign == previousSign;
                sameMagnitude += magnitude == previousMagnitude;
            }
            previousMagnitude = magnitude;
            previousSign = sign;
        }
    }

    // Within five standard deviations of n * p.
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

void tst_Pool::aDealIsTwentyFourDraws_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64(1);
    QTest::newRow("seed 2^40 + 5") << (quint64(1) << 40) + 5;
    QTest::newRow("seed 987654321") << quint64(987654321);
}

// "Ancora" takes exactly 24 draws, magnitude and sign in turn from the first
// box to the last, and turns them into the row the boxes show.
void tst_Pool::aDealIsTwentyFourDraws()
{
    QFETCH(quint64, seed);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    shared_random::seed(seed);
    const QList<double> values = draws(25);

    shared_random::seed(seed);
    click(window, u"Command2"_s);
    QCOMPARE(poolTexts(window), rowFrom(values.mid(0, 24)));
    QCOMPARE(shared_random::next(), values[24]);
}

// Deals in two windows follow one another along the one sequence.
void tst_Pool::windowsDrawFromOneGenerator()
{
    Run run;
    ExerciseWindow *concordi = run.open(Exercise::Concordi);
    QVERIFY(concordi);
    run.backToMenu(concordi);
    ExerciseWindow *differenza = run.open(Exercise::Differenza);
    QVERIFY(differenza);

    shared_random::seed(42);
    const QList<double> values = draws(48);
    shared_random::seed(42);
    click(differenza, u"Command2"_s);
    run.backToMenu(differenza);
    QCOMPARE(run.open(Exercise::Concordi), concordi);
    click(concordi, u"Command2"_s);

    QCOMPARE(poolTexts(differenza), rowFrom(values.mid(0, 24)));
    QCOMPARE(poolTexts(concordi), rowFrom(values.mid(24, 24)));
}

QTEST_MAIN(tst_Pool)
#include "tst_pool.moc"
