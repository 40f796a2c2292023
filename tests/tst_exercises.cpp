// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What every exercise's "Ok" does, once for all five windows: each test is
// one table keyed by exercise, driven by real clicks, the pauses on the
// run's clock.

#include "support/pupil.h"

#include <QApplication>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// What the pupil does while the banner of an answer is up: a click in each
// of its two pauses.
enum class During { Nothing, OkAgain, PoolBox };

// A box other than the pair's that holds a number.
int otherNumberBox(const QWidget *window, const Pair &pair)
{
    for (int k = 1; k <= ExerciseWindow::kPoolSize; ++k) {
        if (k != pair.first && k != pair.second && poolValueAt(window, k) != 0)
            return k;
    }
    return 0;
}

QString describeFocus()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : u"(none)"_s;
}

} // namespace

class tst_Exercises : public QObject
{
    Q_OBJECT
private slots:
    void okWithoutAWholePairDoesNothing_data();
    void okWithoutAWholePairDoesNothing();
    void anAnswer_data();
    void anAnswer();
    void signRule_data();
    void signRule();
    void clickOnAnEmptiedBoxPicksNothing_data();
    void clickOnAnEmptiedBoxPicksNothing();
    void ancoraWhileAPairIsBuiltOrJudged_data();
    void ancoraWhileAPairIsBuiltOrJudged();
    void menuAndBackKeepsEverything_data();
    void menuAndBackKeepsEverything();
    void eachWindowKeepsItsOwnScores();
};

void tst_Exercises::okWithoutAWholePairDoesNothing_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("picks");
    QTest::addColumn<bool>("afterAnAnswer");
    for (Exercise e : todaysExercises()) {
        QTest::addRow("%s, nothing picked", qPrintable(nameOf(e))) << e << 0 << false;
        QTest::addRow("%s, one number picked", qPrintable(nameOf(e))) << e << 1 << false;
        QTest::addRow("%s, nothing picked after a right answer", qPrintable(nameOf(e))) << e << 0 << true;
        QTest::addRow("%s, one number picked after a right answer", qPrintable(nameOf(e))) << e << 1 << true;
    }
}

// "Ok" judges only a whole pair: short of one, not a thing changes, however
// often it is clicked, and no pause starts.
void tst_Exercises::okWithoutAWholePairDoesNothing()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, picks);
    QFETCH(bool, afterAnAnswer);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    if (afterAnAnswer)
        QVERIFY(answerPair(window, exercise, true));
    if (picks == 1) {
        const int k = otherNumberBox(window, {});
        clickPool(window, k);
        QVERIFY(pausesOver());
        if (exercise == Exercise::Confronto)
            click(window, u"Command6"_s);
        if (hasAnswerBox(exercise))
            type(u"5"_s);
    }
    const QStringList before = everything(window);
    const QStringList board = scoreBoard(window);

    WhilePausing look([] { return false; });
    for (int click = 0; click < 3; ++click) {
        pupil::click(window, kOk);
        QCOMPARE(everything(window), before);
        QCOMPARE(describeFocus(), kOk);
    }
    wait(50);
    QCOMPARE(look.looks(), 0);
    QCOMPARE(everything(window), before);
    QCOMPARE(scoreBoard(window), afterAnAnswer ? kRightFirst : kNoAnswerYet);
    QCOMPARE(scoreBoard(window), board);
}

void tst_Exercises::anAnswer_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    QTest::addColumn<During>("during");
    const std::pair<During, const char *> whiles[] = {
        {During::Nothing, ""},
        {During::OkAgain, ", Ok again in each pause"},
        {During::PoolBox, ", a pool box clicked in each pause"},
    };
    for (Exercise e : todaysExercises()) {
        for (bool right : {true, false}) {
            for (const auto &[during, what] : whiles)
                QTest::addRow("%s, %s%s", qPrintable(nameOf(e)), right ? "right" : "wrong", what) << e << right << during;
        }
    }
}

// One answer from start to end: the banner for two pauses, one count, and
// what is left of the pair. Clicks made while the banner is up change
// nothing: a second "Ok" is no second answer, and the pool stays locked.
void tst_Exercises::anAnswer()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    QFETCH(During, during);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    const QStringList dealt = poolTexts(window);
    const Pair pair = preparePair(window, exercise, right);
    QVERIFY(pair);
    const QStringList afterPicks = poolTexts(window);
    const QString firstText = text(window, kFirstSlot);
    const QString secondText = text(window, kSecondSlot);
    const QString typed = hasAnswerBox(exercise) ? text(window, kText20) : QString();
    const int other = otherNumberBox(window, pair);
    QVERIFY(other);

    QStringList banners;
    QList<int> enabledDuring;
    WhilePausing look([&] {
        banners << (box(window, kBanner)->isVisible() ? text(window, kBanner) : u"(hidden)"_s);
        enabledDuring << enabledPoolBoxes(window);
        return true;
    });
    if (during == During::OkAgain) {
        clickLater(100, window, kOk);
        clickLater(450, window, kOk);
    } else if (during == During::PoolBox) {
        clickLater(100, window, poolName(other));
        clickLater(450, window, poolName(other));
    }
    click(window, kOk);
    QVERIFY(pausesOver());

    const QString outcome = right ? u"ESATTO!!"_s : u"ERRATO!!"_s;
    QVERIFY(!banners.isEmpty());
    QCOMPARE(banners, QStringList(banners.size(), outcome));
    QCOMPARE(enabledDuring, QList<int>(enabledDuring.size(), 0));
    QVERIFY(box(window, kBanner)->isHidden());
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    QCOMPARE(enabledPoolBoxes(window), 12);
    const Round &round = window->round();
    QVERIFY(!round.awaitsSecond());
    QCOMPARE(round.firstPick(), pair.first);

    if (right) {
        // Used up: the pair's boxes stay empty until "Ancora".
        QCOMPARE(poolTexts(window), afterPicks);
        QCOMPARE(text(window, kFirstSlot), QString());
        QCOMPARE(text(window, kSecondSlot), QString());
        if (exercise == Exercise::Confronto || hasAnswerBox(exercise))
            QCOMPARE(text(window, kText20), QString());
    } else if (hasAnswerBox(exercise)) {
        // Kept for another try, the answer selected for retyping.
        QCOMPARE(poolTexts(window), afterPicks);
        QCOMPARE(text(window, kFirstSlot), firstText);
        QCOMPARE(text(window, kSecondSlot), secondText);
        QCOMPARE(text(window, kText20), typed);
        QCOMPARE(describeFocus(), kText20);
        QCOMPARE(box(window, kText20)->selectedText(), typed);
    } else {
        // Given back to the boxes it came from.
        QCOMPARE(poolTexts(window), dealt);
        QCOMPARE(text(window, kFirstSlot), QString());
        QCOMPARE(text(window, kSecondSlot), QString());
        if (exercise == Exercise::Confronto)
            QCOMPARE(text(window, kText20), QString());
    }
    if (exercise == Exercise::Confronto) {
        for (const QString &symbol : {u">"_s, u"<"_s, u"="_s})
            QVERIFY2(button(window, symbolButton(symbol))->isEnabled(), qPrintable(symbol));
    }
}

void tst_Exercises::signRule_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("firstSign");
    QTest::addColumn<int>("secondSign");
    QTest::addColumn<bool>("right");
    for (Exercise e : {Exercise::Concordi, Exercise::Discordi}) {
        const bool concordi = e == Exercise::Concordi;
        QTest::addRow("%s, + +", qPrintable(nameOf(e))) << e << 1 << 1 << concordi;
        QTest::addRow("%s, - -", qPrintable(nameOf(e))) << e << -1 << -1 << concordi;
        QTest::addRow("%s, + -", qPrintable(nameOf(e))) << e << 1 << -1 << !concordi;
        QTest::addRow("%s, - +", qPrintable(nameOf(e))) << e << -1 << 1 << !concordi;
    }
}

// The two pair exercises judge the signs of the pair, whatever the sizes.
void tst_Exercises::signRule()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, firstSign);
    QFETCH(int, secondSign);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [&](int a, int b) { return a * firstSign > 0 && b * secondSign > 0; });
    QVERIFY(i);
    clickPool(window, i);
    QVERIFY(poolUnlocked(window));
    clickPool(window, j);
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
}

void tst_Exercises::clickOnAnEmptiedBoxPicksNothing_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("afterAnAnswer");
    for (Exercise e : todaysExercises()) {
        QTest::addRow("%s, the box of a first pick", qPrintable(nameOf(e))) << e << false;
        QTest::addRow("%s, a box a right answer used up", qPrintable(nameOf(e))) << e << true;
    }
}

// An empty box has nothing to give: clicking it is no pick, no lock and no
// pause, and the next real pick goes where it would have gone.
void tst_Exercises::clickOnAnEmptiedBoxPicksNothing()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, afterAnAnswer);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    int emptied = 0;
    if (afterAnAnswer) {
        const Pair used = answerPair(window, exercise, true);
        QVERIFY(used);
        emptied = used.second;
    } else {
        emptied = 5;
        clickPool(window, emptied);
        QVERIFY(pausesOver());
    }
    QCOMPARE(text(window, poolName(emptied)), QString());
    const QStringList before = everything(window);

    WhilePausing look([] { return false; });
    clickPool(window, emptied);
    wait(50);
    QCOMPARE(look.looks(), 0);
    QCOMPARE(everything(window), before);
    QCOMPARE(enabledPoolBoxes(window), 12);

    // The next number still goes into the next slot.
    const int next = otherNumberBox(window, {emptied, emptied});
    QVERIFY(next);
    const QString nextText = text(window, poolName(next));
    clickPool(window, next);
    QVERIFY(pausesOver());
    QCOMPARE(text(window, afterAnAnswer ? kFirstSlot : kSecondSlot), nextText);
}

// When "Ancora" deals while a pair is on its way.
enum class AncoraAt { AfterFirstPick, InsideFirstPickPause, AfterSecondPick, DuringARightAnswer, DuringAWrongAnswer };

void tst_Exercises::ancoraWhileAPairIsBuiltOrJudged_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<AncoraAt>("when");
    for (Exercise e : todaysExercises()) {
        QTest::addRow("%s, after the first pick", qPrintable(nameOf(e))) << e << AncoraAt::AfterFirstPick;
        QTest::addRow("%s, inside the first pick's pause", qPrintable(nameOf(e))) << e << AncoraAt::InsideFirstPickPause;
        QTest::addRow("%s, after the second pick", qPrintable(nameOf(e))) << e << AncoraAt::AfterSecondPick;
        QTest::addRow("%s, during a right answer", qPrintable(nameOf(e))) << e << AncoraAt::DuringARightAnswer;
        QTest::addRow("%s, during a wrong answer", qPrintable(nameOf(e))) << e << AncoraAt::DuringAWrongAnswer;
    }
}

// "Ancora" deals twelve new numbers and touches nothing else: the schema,
// the picking state, the lock and the board stay. A pair still standing is
// the one judged; if it goes back, its boxes already hold new numbers and
// keep them, so the new row stays whole.
void tst_Exercises::ancoraWhileAPairIsBuiltOrJudged()
{
    QFETCH(Exercise, exercise);
    QFETCH(AncoraAt, when);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    const bool right = when != AncoraAt::DuringAWrongAnswer;
    const Round &round = window->round();

    if (when == AncoraAt::AfterFirstPick || when == AncoraAt::InsideFirstPickPause) {
        QStringList before = poolTexts(window);
        before[2].clear();
        // Dealt inside the pause, the new row waits for the pick's unlocking.
        int enabledAfterTheDeal = -1;
        if (when == AncoraAt::InsideFirstPickPause) {
            later(100, window, [&] {
                click(window, kAncora);
                enabledAfterTheDeal = enabledPoolBoxes(window);
            });
        }
        clickPool(window, 3);
        QVERIFY(pausesOver());
        const QString firstText = text(window, kFirstSlot);
        if (when == AncoraAt::AfterFirstPick)
            click(window, kAncora);
        else
            QCOMPARE(enabledAfterTheDeal, 0);
        const QStringList dealt = poolTexts(window);
        QCOMPARE(poolNumbers(window), 12);
        QVERIFY(dealt != before);
        QCOMPARE(text(window, kFirstSlot), firstText);
        QVERIFY(round.awaitsSecond());
        QCOMPARE(enabledPoolBoxes(window), 12);
        // The box the first number came from can be picked again: it goes
        // into the second slot.
        clickPool(window, 3);
        QCOMPARE(text(window, kFirstSlot), firstText);
        QCOMPARE(text(window, kSecondSlot), dealt[2]);
        QVERIFY(!round.awaitsSecond());
        QCOMPARE(enabledPoolBoxes(window), 0);
        return;
    }

    const Pair pair = preparePair(window, exercise, right);
    QVERIFY(pair);
    const QString firstText = text(window, kFirstSlot);
    const QString secondText = text(window, kSecondSlot);
    QStringList dealt;
    if (when == AncoraAt::AfterSecondPick) {
        click(window, kAncora);
        dealt = poolTexts(window);
        QCOMPARE(poolNumbers(window), 12);
        QCOMPARE(text(window, kFirstSlot), firstText);
        QCOMPARE(text(window, kSecondSlot), secondText);
        QCOMPARE(enabledPoolBoxes(window), 0); // still locked: the new numbers wait for "Ok"
        click(window, kOk);
    } else {
        later(100, window, [&] {
            click(window, kAncora);
            dealt = poolTexts(window);
        });
        click(window, kOk);
    }
    QVERIFY(pausesOver());
    QCOMPARE(poolNumbers(window), 12);
    QCOMPARE(poolTexts(window), dealt);
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    const bool kept = !right && hasAnswerBox(exercise);
    QCOMPARE(text(window, kFirstSlot), kept ? firstText : QString());
    QCOMPARE(text(window, kSecondSlot), kept ? secondText : QString());
    QCOMPARE(enabledPoolBoxes(window), 12);
}

void tst_Exercises::menuAndBackKeepsEverything_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("duringAnAnswer");
    for (Exercise e : todaysExercises()) {
        QTest::addRow("%s, one number picked", qPrintable(nameOf(e))) << e << false;
        QTest::addRow("%s, while an answer is judged", qPrintable(nameOf(e))) << e << true;
    }
}

// "Menu" only hides the window: coming back finds every box, flag and count
// as it was. Pressed while an answer is judged, it hides the window at once
// and the answer runs to its end out of sight.
void tst_Exercises::menuAndBackKeepsEverything()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, duringAnAnswer);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    QVERIFY(answerPair(window, exercise, false));

    if (!duringAnAnswer) {
        clickPool(window, otherNumberBox(window, {}));
        QVERIFY(pausesOver());
        if (exercise == Exercise::Confronto)
            click(window, u"Command4"_s);
        if (hasAnswerBox(exercise))
            type(u"12"_s);
        const QStringList before = everything(window);
        run.backToMenu(window);
        QVERIFY(window->isHidden());
        QCOMPARE(visibleWindows(), QList<QWidget *>{run.menu()});
        QCOMPARE(run.open(exercise), window);
        QCOMPARE(everything(window), before);
        return;
    }

    const Pair pair = preparePair(window, exercise, true);
    QVERIFY(pair);
    bool hiddenAtOnce = false;
    int pausing = 0;
    later(100, window, [&] {
        run.backToMenu(window);
        hiddenAtOnce = window->isHidden() && run.menu()->isVisible();
        pausing = pausesRunning();
    });
    click(window, kOk);
    QVERIFY(pausesOver());
    QVERIFY(hiddenAtOnce);
    QCOMPARE(pausing, 1);
    QVERIFY(window->isHidden());
    const QStringList after = everything(window);
    QCOMPARE(run.open(exercise), window);
    QCOMPARE(everything(window), after);
    QVERIFY(box(window, kBanner)->isHidden());
    QCOMPARE(scoreBoard(window), (QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s}));
}

// Each window counts its own answers only: a different number of answers in
// each, and every board shows exactly its own. The deals and picks made in
// the others leave a window's pool, schema and counts as it was left.
void tst_Exercises::eachWindowKeepsItsOwnScores()
{
    Run run;
    QMap<Exercise, QStringList> boards;
    QMap<Exercise, QStringList> left;
    int n = 0;
    for (Exercise e : todaysExercises()) {
        ExerciseWindow *window = run.open(e);
        QVERIFY(window);
        QCOMPARE(scoreBoard(window), kNoAnswerYet);
        // n right answers and one wrong: 1 of 2, 2 of 3, ...
        ++n;
        for (int answer = 0; answer < n; ++answer)
            QVERIFY(answerPair(window, e, true));
        QVERIFY(answerPair(window, e, false));
        const int percent = int(std::floor(double(n) / (n + 1) * 100));
        boards[e] = {QString::number(n), u"1"_s, QString::number(percent), QString::number(100 - percent)};
        left[e] = everything(window);
        run.backToMenu(window);
    }
    for (Exercise e : todaysExercises()) {
        QCOMPARE(run.open(e), run.window(e));
        QCOMPARE(scoreBoard(run.window(e)), boards[e]);
        QCOMPARE(everything(run.window(e)), left[e]);
        run.backToMenu(run.window(e));
    }
}

QTEST_MAIN(tst_Exercises)
#include "tst_exercises.moc"
