// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Picking numbers into the schema, and the pause that follows a first pick
// and each answer.

#include "support/pupil.h"

#include "numeri_facts.h"

#include <QElapsedTimer>

#include <ctime>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// Processor time of this process, in seconds.
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The pool as it reads after the numbers of boxes `emptied` left it.
QStringList without(QStringList pool, std::initializer_list<int> emptied)
{
    for (int k : emptied)
        pool[k - 1].clear();
    return pool;
}

// A box other than `except` that holds a number.
int anotherNumberBox(const QWidget *window, int except)
{
    for (int k = 1; k <= ExerciseWindow::kPoolSize; ++k) {
        if (k != except && poolValueAt(window, k) != 0)
            return k;
    }
    return 0;
}

// How the mouse double-clicks a pool box.
enum class DoubleClick {
    // QTest::mouseDClick on the window: the window system turns the second
    // press into a double click, and the box gets press, release,
    // double click, release.
    ThroughTheWindow,
    // The same four events sent straight to the box.
    StraightToTheBox,
    // A real mouse's second press comes some 100 ms after the first
    // release: inside the pause of the pick the first click made.
    SecondPressInsideThePause,
};

void doubleClick(QWidget *box, DoubleClick how)
{
    const QPoint centre = box->rect().center();
    switch (how) {
    case DoubleClick::ThroughTheWindow: {
        QWidget *window = box->window();
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, box->mapTo(window, centre));
        break;
    }
    case DoubleClick::StraightToTheBox:
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, centre);
        break;
    case DoubleClick::SecondPressInsideThePause:
        later(100, box, [box, centre] {
            QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, centre);
        });
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, centre);
        break;
    }
}

} // namespace

class tst_Picking : public QObject
{
    Q_OBJECT
private slots:
    void firstPickMovesTheNumber_data();
    void firstPickMovesTheNumber();
    void clickDuringFirstPickLockIsLost_data();
    void clickDuringFirstPickLockIsLost();
    void secondPickLocksThePoolUntilOk_data();
    void secondPickLocksThePoolUntilOk();
    void doubleClickIsOnePick_data();
    void doubleClickIsOnePick();
    void pauseNeverEndsEarly_data();
    void pauseNeverEndsEarly();
    void pauseDoesNotSpin();
};

void tst_Picking::firstPickMovesTheNumber_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("k");
    for (Exercise e : todaysExercises()) {
        QTest::addRow("%s, first box", qPrintable(nameOf(e))) << e << 1;
        QTest::addRow("%s, last box", qPrintable(nameOf(e))) << e << ExerciseWindow::kPoolSize;
    }
}

// The number shows in the first slot while the pool is locked for one pause,
// and the pool takes clicks again afterwards.
void tst_Picking::firstPickMovesTheNumber()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, k);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    const QStringList pool = poolTexts(window);
    const QStringList expected = without(pool, {k});

    QList<int> enabledDuring;
    QList<int> pausesDuring;
    QStringList firstSlotDuring;
    QList<QStringList> poolDuring;
    WhilePausing look([&] {
        enabledDuring << enabledPoolBoxes(window);
        pausesDuring << pausesRunning();
        firstSlotDuring << text(window, kFirstSlot);
        poolDuring << poolTexts(window);
        return true;
    });
    clickPool(window, k);
    QVERIFY(pausesOver());

    QVERIFY(look.looks() > 0);
    QCOMPARE(enabledDuring, QList<int>(enabledDuring.size(), 0));
    QCOMPARE(pausesDuring, QList<int>(pausesDuring.size(), 1));
    QCOMPARE(firstSlotDuring, QStringList(firstSlotDuring.size(), pool[k - 1]));
    QCOMPARE(poolDuring, QList<QStringList>(poolDuring.size(), expected));

    QCOMPARE(pausesRunning(), 0);
    QCOMPARE(text(window, kFirstSlot), pool[k - 1]);
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(poolTexts(window), expected);
    const Round &round = window->round();
    QVERIFY(round.awaitsSecond());
    QCOMPARE(round.firstPick(), k);
    QCOMPARE(enabledPoolBoxes(window), 12);
    QCOMPARE(scoreBoard(window), kNoAnswerYet);
}

void tst_Picking::clickDuringFirstPickLockIsLost_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("clickedDuringPause");
    for (Exercise e : todaysExercises()) {
        QTest::addRow("%s, another box", qPrintable(nameOf(e))) << e << 4 << 9;
        QTest::addRow("%s, the box just emptied", qPrintable(nameOf(e))) << e << 4 << 4;
    }
}

// A click on the locked pool is lost: it is not picked later, when the pool
// takes clicks again, and the next real click is the second pick.
void tst_Picking::clickDuringFirstPickLockIsLost()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, picked);
    QFETCH(int, clickedDuringPause);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    const QStringList pool = poolTexts(window);

    bool clicked = false;
    bool wasLocked = false;
    WhilePausing look([&] {
        wasLocked = !control(window, poolName(clickedDuringPause))->isEnabled();
        clickPool(window, clickedDuringPause);
        clicked = true;
        return false;
    });
    clickPool(window, picked);
    QVERIFY(pausesOver());
    QVERIFY(clicked);
    QVERIFY(wasLocked);

    const Round &round = window->round();
    const QStringList expected = without(pool, {picked});
    for (int ms : {0, 100}) {
        wait(ms);
        QCOMPARE(poolTexts(window), expected);
        QCOMPARE(text(window, kFirstSlot), pool[picked - 1]);
        QCOMPARE(text(window, kSecondSlot), QString());
        QVERIFY(round.awaitsSecond());
        QCOMPARE(round.firstPick(), picked);
        QCOMPARE(enabledPoolBoxes(window), 12);
    }

    const int next = anotherNumberBox(window, clickedDuringPause);
    clickPool(window, next);
    QCOMPARE(text(window, kFirstSlot), pool[picked - 1]);
    QCOMPARE(text(window, kSecondSlot), pool[next - 1]);
    QVERIFY(!round.awaitsSecond());
    QCOMPARE(poolTexts(window), without(pool, {picked, next}));
}

void tst_Picking::secondPickLocksThePoolUntilOk_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : todaysExercises())
        QTest::addRow("%s", qPrintable(nameOf(e))) << e;
}

// A second pick starts no pause and leaves the pool locked: clicks on it,
// the pair's own boxes among them, are lost, now and later, until "Ok"
// judges the pair and unlocks it.
void tst_Picking::secondPickLocksThePoolUntilOk()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    // Plain ints, not a structured binding: the lambda below reads them.
    const std::pair<int, int> boxes = dealUntil(window, [exercise](int a, int b) {
        return !judgesSigns(exercise) || ((a > 0) == (b > 0)) == (exercise == Exercise::Concordi);
    });
    const int i = boxes.first;
    const int j = boxes.second;
    QVERIFY(i);
    const QStringList pool = poolTexts(window);
    clickPool(window, i);
    QVERIFY(poolUnlocked(window));

    WhilePausing look([] { return true; });
    clickPool(window, j);
    QCOMPARE(look.looks(), 0);

    const Round &round = window->round();
    const QStringList standing = without(pool, {i, j});
    auto pairStands = [&] {
        QCOMPARE(poolTexts(window), standing);
        QCOMPARE(text(window, kFirstSlot), pool[i - 1]);
        QCOMPARE(text(window, kSecondSlot), pool[j - 1]);
        QVERIFY(!round.awaitsSecond());
        QCOMPARE(round.firstPick(), i);
        QCOMPARE(enabledPoolBoxes(window), 0);
    };
    pairStands();
    if (QTest::currentTestFailed())
        return;
    for (int k : {anotherNumberBox(window, 0), i, j})
        clickPool(window, k);
    wait(100);
    QCOMPARE(look.looks(), 0);
    pairStands();
    if (QTest::currentTestFailed())
        return;

    // The right answer for the pair, then "Ok": one right answer, the pair
    // used up, the pool open again and the lost clicks still lost.
    if (exercise == Exercise::Confronto)
        click(window, symbolButton(trueSymbol(*poolValue(pool[i - 1]), *poolValue(pool[j - 1]))));
    if (hasAnswerBox(exercise))
        retype(window, QString::number(result(exercise, *poolValue(pool[i - 1]), *poolValue(pool[j - 1]))));
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kRightFirst);
    QCOMPARE(enabledPoolBoxes(window), 12);
    QCOMPARE(poolTexts(window), standing);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
    QVERIFY(!round.awaitsSecond());
}

void tst_Picking::doubleClickIsOnePick_data()
{
    QTest::addColumn<DoubleClick>("how");
    QTest::addColumn<bool>("asSecondPick");
    QTest::newRow("through the window") << DoubleClick::ThroughTheWindow << false;
    QTest::newRow("straight to the box") << DoubleClick::StraightToTheBox << false;
    QTest::newRow("second press inside the pause") << DoubleClick::SecondPressInsideThePause << false;
    QTest::newRow("through the window, as the second pick") << DoubleClick::ThroughTheWindow << true;
    QTest::newRow("straight to the box, as the second pick") << DoubleClick::StraightToTheBox << true;
}

// A double click is one pick: the rest of it lands on a box that the pick
// has emptied, on a locked pool, or after the pause on an empty box.
void tst_Picking::doubleClickIsOnePick()
{
    QFETCH(DoubleClick, how);
    QFETCH(bool, asSecondPick);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    const QStringList pool = poolTexts(window);
    constexpr int kFirst = 2;
    constexpr int kDoubleClicked = 7;
    if (asSecondPick) {
        clickPool(window, kFirst);
        QVERIFY(poolUnlocked(window));
    }

    int pauses = 0;
    WhilePausing look([&] {
        pauses = std::max(pauses, pausesRunning());
        return true;
    });
    doubleClick(control(window, poolName(kDoubleClicked)), how);
    QVERIFY(pausesOver());
    wait(50);

    const Round &round = window->round();
    if (asSecondPick) {
        QCOMPARE(pauses, 0);
        QCOMPARE(text(window, kFirstSlot), pool[kFirst - 1]);
        QCOMPARE(text(window, kSecondSlot), pool[kDoubleClicked - 1]);
        QCOMPARE(poolTexts(window), without(pool, {kFirst, kDoubleClicked}));
        QVERIFY(!round.awaitsSecond());
        QCOMPARE(round.firstPick(), kFirst);
        QCOMPARE(enabledPoolBoxes(window), 0);
    } else {
        QCOMPARE(pauses, 1);
        QCOMPARE(text(window, kFirstSlot), pool[kDoubleClicked - 1]);
        QCOMPARE(text(window, kSecondSlot), QString());
        QCOMPARE(poolTexts(window), without(pool, {kDoubleClicked}));
        QVERIFY(round.awaitsSecond());
        QCOMPARE(round.firstPick(), kDoubleClicked);
        QCOMPARE(enabledPoolBoxes(window), 12);
    }
}

void tst_Picking::pauseNeverEndsEarly_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<qint64>("atLeastMs");
    constexpr qint64 kPause = facts::kPauseMs;
    QTest::newRow("first pick") << false << false << kPause;
    QTest::newRow("first pick, events pouring in") << false << true << kPause;
    QTest::newRow("Ok") << true << false << 2 * kPause;
    QTest::newRow("Ok, events pouring in") << true << true << 2 * kPause;
}

// However many events come in, each is handled at once inside the pause and
// the pause still lasts its full time: one pause after a first pick, two
// for an answer. On the program's own clock, in real time.
void tst_Picking::pauseNeverEndsEarly()
{
    QFETCH(bool, ok);
    QFETCH(bool, busy);
    QFETCH(qint64, atLeastMs);
    Run run(Pace::Real);
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    if (ok)
        QVERIFY(preparePair(window, Exercise::Concordi, true));

    int handled = 0;
    QTimer storm;
    storm.setInterval(0);
    connect(&storm, &QTimer::timeout, window, [&] {
        ++handled;
        window->update();
        click(window, kAncora);
    });
    bool inside = false;
    QTimer::singleShot(20, window, [&] { inside = pausesRunning() > 0; });
    if (busy)
        storm.start();

    QElapsedTimer clock;
    clock.start();
    if (ok)
        click(window, kOk);
    else
        clickPool(window, 1);
    QVERIFY(pausesOver());
    const qint64 elapsedNs = clock.nsecsElapsed();
    storm.stop();

    QVERIFY2(elapsedNs >= atLeastMs * 1000000,
             qPrintable(u"returned after %1 ms"_s.arg(static_cast<double>(elapsedNs) / 1e6)));
    QVERIFY(inside); // the timer ran inside the pause, not after it
    // Each storm event deals a row and repaints: how many fit in the pause
    // depends on the machine, but more than one must have come in.
    if (busy)
        QVERIFY2(handled >= 2, qPrintable(u"%1 events handled"_s.arg(handled)));
    QCOMPARE(scoreBoard(window), ok ? kRightFirst : kNoAnswerYet);
}

// The pause sleeps between events instead of spinning: over a few answers
// the program takes a small share of the processor time that a wait which
// spins takes over the same time, in this same process. The reference
// spins on the clock alone: under wine a loop that polls the event loop
// spends most of its time in wine's server, another process, and so shows
// as little of this one's time as a wait that sleeps.
void tst_Picking::pauseDoesNotSpin()
{
    constexpr int kAnswers = 4;
    Run run(Pace::Real);
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);

    // Each answer: the first pick's pause and the two pauses of "Ok".
    QElapsedTimer wall;
    wall.start();
    double before = processorSeconds();
    for (int answer = 0; answer < kAnswers; ++answer)
        QVERIFY(answerPair(window, Exercise::Concordi, true));
    const double share = (processorSeconds() - before) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
    QCOMPARE(window->round().score().right, score::RightCount(kAnswers));

    // The reference: a second spent spinning, as a wait that spins does.
    wall.restart();
    before = processorSeconds();
    while (wall.elapsed() < 1000) {
    }
    const double spinning = (processorSeconds() - before) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);

    qInfo("processor share during %d pauses: %.1f %%; spinning: %.1f %%", 3 * kAnswers, share * 100,
          spinning * 100);
    QVERIFY2(share < spinning / 4,
             qPrintable(u"the pauses took %1 % of the processor, spinning %2 %"_s.arg(share * 100).arg(spinning * 100)));
}

QTEST_MAIN(tst_Picking)
#include "tst_picking.moc"
