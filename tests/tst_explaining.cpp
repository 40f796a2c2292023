// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The number line under the exercise windows, with the teacher's
// explanations on: what it shows from a pick to the next, what is heard,
// where it stands in the table; and, on or off, a pupil meets the same
// steps, pauses and focus.

#include "support/pupil.h"

#include "core/random.h"
#include "kit/layout.h"
#include "kit/number_line.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

preset::Values explaining(int range = 99)
{
    preset::Values values;
    values.explain = true;
    values.range = range;
    return values;
}

const NumberLine *lineOf(const ExerciseWindow *window)
{
    return window->numberLine();
}

QString sentenceOf(const ExerciseWindow *window)
{
    return lineOf(window)->picture().sentence;
}

QString heardOnTheBanner(const ExerciseWindow *window)
{
    return box(window, kBanner)->accessibleName();
}

// What a pupil meets in a window, but the line: every control, the focus,
// the clock.
QStringList steps(const ExerciseWindow *window)
{
    QStringList seen = everything(window);
    seen.removeIf([](const QString &line) { return line.startsWith(u"RettaDeiNumeri"_s); });
    const QWidget *focus = QApplication::focusWidget();
    seen << u"focus %1"_s.arg(focus ? focus->objectName() : u"none"_s) << u"at %1 ms"_s.arg(elapsedMs());
    return seen;
}

// Plays a wrong answer, a right one and Ancora in `exercise`, from a fixed
// row, and writes down what the pupil meets after each step and inside
// each pause.
QStringList play(Exercise exercise, const preset::Values &values)
{
    Run run(offeringEvery(values));
    ExerciseWindow *window = run.open(exercise);
    if (!window)
        return {u"no window"_s};
    shared_random::seed(20270103);
    click(window, kAncora);
    QStringList seen = steps(window);
    for (bool right : {false, true, false}) {
        if (!preparePair(window, exercise, right))
            return seen << u"no pair"_s;
        seen << steps(window);
        click(window, kOk);
        seen << steps(window);
        wait(300);
        seen << steps(window);
        if (!pausesOver())
            return seen << u"pauses never over"_s;
        seen << steps(window);
    }
    click(window, kAncora);
    return seen << steps(window);
}

} // namespace

class tst_Explaining : public QObject
{
    Q_OBJECT
private slots:
    void offOrOnTheSameSteps_data();
    void offOrOnTheSameSteps();
    void offNoLine();
    void aSumFromPickToPick();
    void eachExerciseExplains_data();
    void eachExerciseExplains();
    void partOfTheTable();
    void atTheBoardByTouch();
    void theLongestSentencesFit();
    void ticksFollowTheRange_data();
    void ticksFollowTheRange();
};

void tst_Explaining::offOrOnTheSameSteps_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise exercise : everyExercise())
        QTest::newRow(qPrintable(nameOf(exercise))) << exercise;
}

// The line adds a band and a sentence, nothing else: the same controls,
// texts, focus and pauses, step by step, as without it.
void tst_Explaining::offOrOnTheSameSteps()
{
    QFETCH(Exercise, exercise);
    const QStringList off = play(exercise, {});
    const QStringList on = play(exercise, explaining());
    // Three answers played through, each step seen.
    QVERIFY2(!off.last().startsWith(u"no "_s) && !off.last().startsWith(u"pauses"_s), qPrintable(off.last()));
    QCOMPARE(off.filter(u"focus "_s).size(), 14);
    QCOMPARE(on, off);
}

// Off, as by default: no line, and the window is its table.
void tst_Explaining::offNoLine()
{
    Run run(offeringEvery());
    for (Exercise exercise : everyExercise()) {
        ExerciseWindow *window = run.open(exercise);
        QVERIFY(window);
        QVERIFY(!window->numberLine());
        QVERIFY(window->findChildren<NumberLine *>().isEmpty());
        run.backToMenu(window);
    }
}

// A sum, as a pupil who keeps getting it wrong meets it: the picks marked
// as they are made, the method after a first wrong try, where it lands
// after the second, the sum confirmed when right; heard after the outcome
// and the score; kept until the next pick.
void tst_Explaining::aSumFromPickToPick()
{
    Run run(explaining(20));
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [](int a, int b) { return a < 0 && b < 0; });
    QVERIFY(i);
    const int a = poolValueAt(window, i);
    const int b = poolValueAt(window, j);
    const QString minusA = explanation::signedText(a);
    const QString minusB = explanation::signedText(b);
    const QString sum = explanation::signedText(a + b);
    const NumberLine *line = lineOf(window);
    QVERIFY(line);
    QCOMPARE(line->accessibleName(), u"Retta dei numeri"_s);

    clickPool(window, i);
    QCOMPARE(line->picture().first, a);
    QVERIFY(!line->picture().second && sentenceOf(window).isEmpty());
    QVERIFY(poolUnlocked(window));
    clickPool(window, j);
    QCOMPARE(line->picture().second, b);

    // "Two minuses make a plus", carried over to a sum.
    retype(window, QString::number(-(a + b)));
    click(window, kOk);
    const QString method = u"Parti da %1 e scendi di %2."_s.arg(minusA).arg(-b);
    QCOMPARE(sentenceOf(window), method);
    QVERIFY(!line->picture().landing);
    // One picture for assistive technology, described by its sentence.
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(const_cast<NumberLine *>(line));
    QVERIFY(picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), u"Retta dei numeri"_s);
    QCOMPARE(picture->text(QAccessible::Description), method);
    QCOMPARE(heardOnTheBanner(window), u"ERRATO!! Esatte 0, errate 1, 0 per cento. "_s + method);
    QVERIFY(pausesOver());
    QCOMPARE(sentenceOf(window), method);

    // The same pair, wrong again: where it lands, and the sum in full.
    click(window, kOk);
    const QString landed = u"Parti da %1 e scendi di %2: arrivi a %3. (%1) + (%4) = %3."_s.arg(minusA)
                               .arg(-b)
                               .arg(sum, minusB);
    QCOMPARE(sentenceOf(window), landed);
    QCOMPARE(line->picture().landing, a + b);
    QVERIFY(heardOnTheBanner(window).endsWith(landed));
    QVERIFY(pausesOver());

    // Right at last: the sum confirmed on the line, and nothing more heard.
    retype(window, QString::number(a + b));
    click(window, kOk);
    QCOMPARE(sentenceOf(window), u"(%1) + (%2) = %3."_s.arg(minusA, minusB, sum));
    QCOMPARE(heardOnTheBanner(window), u"ESATTO!! Esatte 1, errate 2, 33 per cento"_s);
    QVERIFY(pausesOver());
    // The pair is used up; the line keeps it until the next pick.
    QVERIFY(!window->round().pairInSchema());
    QCOMPARE(line->picture().landing, a + b);

    int next = 0;
    for (int k = 1; k <= Round::kPoolSize && !next; ++k)
        next = window->round().number(k) ? k : 0;
    QVERIFY(next);
    clickPool(window, next);
    QCOMPARE(line->picture(), explanation::ofPicks(window->round().first(), std::nullopt));
    QVERIFY(line->accessibleDescription().isEmpty());
}

void tst_Explaining::eachExerciseExplains_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("leaving"); // the button that clears the line

    QTest::newRow("concordi, wrong pair, Ancora") << Exercise::Concordi << false << u""_s << kAncora;
    QTest::newRow("discordi, right pair, Menu") << Exercise::Discordi << true << u""_s << kMenu;
    QTest::newRow("confronto, wrong symbol, Menu") << Exercise::Confronto << false << u"Sulla retta "_s << kMenu;
    QTest::newRow("differenza, wrong, Ancora") << Exercise::Differenza << false << u"Sottrarre è sommare l'opposto: "_s
                                               << kAncora;
    QTest::newRow("differenza, right, Ancora") << Exercise::Differenza << true << u""_s << kAncora;
    QTest::newRow("prodotto, wrong, Menu") << Exercise::Prodotto << false << u"Segni "_s << kMenu;
    QTest::newRow("quoziente, right, Ancora") << Exercise::Quoziente << true << u"("_s << kAncora;
}

// Every window explains its own answer, from its pair in the round; after
// a pair that goes back to the pool too, and kept there once the answer is
// over; "Ancora" and "Menu" clear it.
void tst_Explaining::eachExerciseExplains()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    QFETCH(QString, starts);
    QFETCH(QString, leaving);

    Run run(offeringEvery(explaining()));
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    const Pair pair = preparePair(window, exercise, right);
    QVERIFY(pair);
    click(window, kOk);
    const NumberLine *line = lineOf(window);
    const QString sentence = sentenceOf(window);
    QVERIFY(!sentence.isEmpty());
    QVERIFY2(sentence.startsWith(starts), qPrintable(sentence));
    QCOMPARE(line->picture().first, pair.a);
    QCOMPARE(line->picture().second, pair.b);
    // The pair's own numbers, signed or, in a product's rule, as magnitudes.
    QVERIFY(sentence.contains(QString::number(std::abs(pair.a))));
    QCOMPARE(heardOnTheBanner(window).endsWith(sentence), !right);
    QVERIFY(pausesOver());
    QCOMPARE(sentenceOf(window), sentence);

    if (leaving == kMenu) {
        run.backToMenu(window);
        QCOMPARE(run.open(exercise), window);
    } else {
        click(window, kAncora);
    }
    QVERIFY(sentenceOf(window).isEmpty());
    QCOMPARE(line->picture(), explanation::ofPicks(window->round().first(), window->round().second()));
}

// The band is part of the table: the window as much taller at every zoom,
// and in full screen the table with it fits the screen.
void tst_Explaining::partOfTheTable()
{
    QSize plain;
    {
        Run run;
        ExerciseWindow *window = run.open(Exercise::Somma);
        QVERIFY(window);
        plain = window->size();
    }
    Run run(explaining());
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    const NumberLine *line = lineOf(window);
    QCOMPARE(window->width(), plain.width());
    QCOMPARE(window->height(), plain.height() + layout::toPixels(1800));
    QCOMPARE(line->geometry(), QRect(0, plain.height(), plain.width(), layout::toPixels(1800)));

    // Asked for more than the screen holds, the window takes the largest
    // step at which the table fits, the band counted.
    run.presentation().setZoom(500);
    QTRY_VERIFY(window->zoomShown() > 100);
    const double factor = window->zoomShown() / 100.0;
    QTRY_COMPARE(window->height(), layout::toPixels(4470 + 1800, factor));
    QVERIFY(window->screen()->availableGeometry().height() >= window->height());
    QCOMPARE(line->width(), window->width());
    QCOMPARE(line->geometry().bottom(), window->height() - 1);
}

// In full screen the table with its line fills the screen, and a pupil at
// the board gets the same explanation with a finger: the picks, the
// keypad's digits and its "Ok".
void tst_Explaining::atTheBoardByTouch()
{
    Run run(explaining(20));
    run.presentation().setFullScreen(true);
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    const NumberLine *line = lineOf(window);
    QVERIFY(line->isVisible());
    QVERIFY(window->rect().contains(line->geometry()));
    QVERIFY(line->geometry().top() > control(window, kMenu)->geometry().bottom());

    const auto [i, j] = dealUntil(window, [](int a, int b) { return a > 0 && b > 0; });
    QVERIFY(i);
    const int a = poolValueAt(window, i);
    const int b = poolValueAt(window, j);
    tap(window, poolName(i));
    QCOMPARE(line->picture().first, a);
    QVERIFY(poolUnlocked(window));
    tap(window, poolName(j));
    QCOMPARE(line->picture().second, b);
    tap(window, u"Tasto0"_s);
    tap(window, u"TastoOk"_s);
    QCOMPARE(sentenceOf(window), u"Parti da %1 e sali di %2."_s.arg(explanation::signedText(a)).arg(b));
    QVERIFY(pausesOver());
    QCOMPARE(window->round().score().wrong, 1);
}

// The longest sentences, two-digit numbers in the longest case of the
// widest window and the sign sentence of the narrowest, are shown whole.
void tst_Explaining::theLongestSentencesFit()
{
    Run run(explaining());
    auto twoDigitNegatives = [](int a, int b) { return a <= -10 && b <= -10; };
    ExerciseWindow *differenza = run.open(Exercise::Differenza);
    QVERIFY(differenza);
    QVERIFY(pickPairWhere(differenza, twoDigitNegatives));
    type(u"1000"_s);
    click(differenza, kOk);
    QVERIFY(pausesOver());
    click(differenza, kOk);
    QVERIFY(sentenceOf(differenza).contains(u"arrivi a"_s));
    QVERIFY2(lineOf(differenza)->showsTheWholeSentence(), qPrintable(sentenceOf(differenza)));
    QVERIFY(pausesOver());
    run.backToMenu(differenza);

    ExerciseWindow *concordi = run.open(Exercise::Concordi);
    QVERIFY(concordi);
    QVERIFY(pickPairWhere(concordi, twoDigitNegatives));
    click(concordi, kOk);
    QVERIFY2(lineOf(concordi)->showsTheWholeSentence(), qPrintable(sentenceOf(concordi)));
}

void tst_Explaining::ticksFollowTheRange_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("step");
    QTest::newRow("10: every unit") << 10 << 1;
    QTest::newRow("20") << 20 << 2;
    QTest::newRow("50") << 50 << 5;
    QTest::newRow("99") << 99 << 10;
}

// The line reaches as far as the preset deals, to a tick at either end,
// at a round step whose labels stand apart; the same at every zoom.
void tst_Explaining::ticksFollowTheRange()
{
    QFETCH(int, range);
    QFETCH(int, step);
    Run run(explaining(range));
    ExerciseWindow *window = run.open(Exercise::Differenza);
    QVERIFY(window);
    const NumberLine *line = lineOf(window);
    for (int zoom : {100, 125}) {
        run.presentation().setZoom(zoom);
        QTRY_COMPARE(window->zoomShown(), zoom);
        QCOMPARE(line->stepDrawn(), step);
        QCOMPARE(line->reachDrawn() % step, 0);
        QVERIFY(line->reachDrawn() >= range && line->reachDrawn() < range + step);
        const QFontMetricsF metrics(layout::toFont({layout::Face::SansSerif, 6.75}, zoom / 100.0));
        const double widest = metrics.horizontalAdvance(explanation::signedText(-line->reachDrawn()));
        QVERIFY(line->xOf(step) - line->xOf(0) > widest);
        QCOMPARE(line->xOf(-line->reachDrawn()), line->width() - line->xOf(line->reachDrawn()));
    }
}

QTEST_MAIN(tst_Explaining)
#include "tst_explaining.moc"
