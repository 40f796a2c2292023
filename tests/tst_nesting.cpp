// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Handlers nested inside pauses. One window runs at most one pause at a
// time, so the deepest nesting a pupil can reach is one pause in each
// exercise window, one inside the other; what one level of it costs in
// stack; and a hammer of random clicks, most inside running pauses, over
// every control of every window.

#include "support/pupil.h"

#include <QRandomGenerator>

#include <algorithm>
#include <chrono>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// The deepest the pauses nest: one running in each exercise window, 1 to 5.
QList<int> oneLevelPerWindow()
{
    QList<int> depths;
    for (int depth = 1; depth <= todaysExercises().size(); ++depth)
        depths << depth;
    return depths;
}

// The symbol buttons of Confronto, and their symbols; the other windows
// have none.
const QStringList kSymbolButtons{u"Command4"_s, u"Command5"_s, u"Command6"_s};
const QStringList kSymbols{u">"_s, u"<"_s, u"="_s};

// Where a timer looks at the pause it was started in.
constexpr int kInsideMs = 50;

// The deepest number of pauses running at once, looked at every millisecond
// of the run's clock.
class DepthWatch
{
public:
    explicit DepthWatch(Run &run) : m_clock(run.movedClock())
    {
        m_look = m_clock->lookEvery(std::chrono::milliseconds(1),
                                    [this] { m_deepest = std::max(m_deepest, pausesRunning()); });
    }
    ~DepthWatch() { m_clock->stopLooking(m_look); }
    int deepest() const { return m_deepest; }

private:
    ManualClock *m_clock;
    int m_look = 0;
    int m_deepest = 0;
};

// The pause each window is held in while the next one opens.
enum class Held { InAnAnswer, InAFirstPick };

// Opens the exercises one inside the other: in each window a pause starts,
// and 50 ms into it the pupil presses "Menu", opens the next exercise from
// the start menu and starts a pause there. `deepest` runs inside the last
// one. Held in answers, each window has its pair ready beforehand: picking
// it takes a pause of its own, longer than the 50 ms.
class Nest
{
public:
    Nest(Run &run, Held held, std::function<void()> deepest)
        : m_run(run), m_held(held), m_deepest(std::move(deepest)), m_exercises(todaysExercises())
    {
    }

    // Returns when the deepest has run and every pause is over.
    void run()
    {
        if (m_held == Held::InAnAnswer) {
            for (Exercise exercise : m_exercises) {
                ExerciseWindow *window = m_run.open(exercise);
                if (!window || !preparePair(window, exercise, true))
                    return;
                m_run.backToMenu(window);
            }
        }
        level(0);
        if (!pausesOver())
            QTest::qFail("the nested pauses did not end", __FILE__, __LINE__);
    }

    // pausesRunning() as each level's timer saw it, and where that timer's
    // frame stood on the stack.
    QList<int> depths;
    QList<quintptr> frames;

private:
    void level(qsizetype index)
    {
        const Exercise exercise = m_exercises[index];
        ExerciseWindow *window = m_run.open(exercise);
        if (!window)
            return;
        later(kInsideMs, window, [this, index, window] {
            depths << pausesRunning();
            frames << reinterpret_cast<quintptr>(__builtin_frame_address(0));
            if (index + 1 < m_exercises.size()) {
                m_run.backToMenu(window);
                level(index + 1);
            } else {
                m_deepest();
            }
        });
        if (m_held == Held::InAnAnswer)
            click(window, kOk);
        else
            clickPool(window, 1);
    }

    Run &m_run;
    Held m_held;
    std::function<void()> m_deepest;
    QList<Exercise> m_exercises;
};

// The start menu's button for an exercise.
QPushButton *menuButton(const QWidget *menu, Exercise exercise)
{
    for (QPushButton *b : menu->findChildren<QPushButton *>()) {
        if (b->text() == nameOf(exercise))
            return b;
    }
    return nullptr;
}

ExerciseWindow *shownExerciseWindow()
{
    for (ExerciseWindow *w : exerciseWindows()) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

int slotNumbers(const QWidget *window)
{
    return (poolValue(text(window, kFirstSlot)) ? 1 : 0) + (poolValue(text(window, kSecondSlot)) ? 1 : 0);
}

bool schemaEmpty(const QWidget *window)
{
    return text(window, kFirstSlot).isEmpty() && text(window, kSecondSlot).isEmpty();
}

bool wholePair(const QWidget *window)
{
    return !text(window, kFirstSlot).isEmpty() && !text(window, kSecondSlot).isEmpty();
}

// What the hammer knows of a window from its own clicks.
struct Tally {
    int judged = 0;                   // "Ok" clicked on a whole pair with no banner up
    score::RightCount rightAtDeal = 0; // the right count when the row was dealt
};

} // namespace

class tst_Nesting : public QObject
{
    Q_OBJECT
private slots:
    void onePausePerWindow_data();
    void onePausePerWindow();
    void stackPerLevel();
    void hammer();
};

void tst_Nesting::onePausePerWindow_data()
{
    QTest::addColumn<Held>("held");
    QTest::newRow("each window inside an answer") << Held::InAnAnswer;
    QTest::newRow("each window inside a first pick") << Held::InAFirstPick;
}

// The deepest nesting there is: a pause in every exercise window, one inside
// the other. Inside the last, a click on every control of every window,
// each reached through the start menu, starts no further pause: each pool
// is locked, and "Ok" has no whole pair or is already judging one.
void tst_Nesting::onePausePerWindow()
{
    QFETCH(Held, held);
    Run run;
    DepthWatch watch(run);
    QStringList clickedEnabled;
    QMap<Exercise, int> unlockedPoolBoxes;
    // Once the first window's own pause has had its time, it still waits
    // for the ones inside it: every window is still in its pause.
    int pausingAfterTheFirstsTime = -1;
    Nest nest(run, held, [&] {
        later(100, nullptr, [&] { pausingAfterTheFirstsTime = pausesRunning(); });
        run.backToMenu(shownExerciseWindow());
        for (Exercise e : todaysExercises()) {
            ExerciseWindow *window = run.open(e);
            if (!window)
                return;
            unlockedPoolBoxes[e] = enabledPoolBoxes(window);
            QStringList names{kOk, kAncora};
            for (int k = 1; k <= ExerciseWindow::kPoolSize; ++k)
                names << poolName(k);
            for (const QString &name : kSymbolButtons + QStringList{kText20}) {
                if (window->findChild<QWidget *>(name))
                    names << name;
            }
            for (const QString &name : names) {
                QWidget *target = control(window, name);
                if (!target->isEnabled())
                    continue;
                clickedEnabled << u"%1 %2"_s.arg(nameOf(e), name);
                click(target);
                if (name == kText20)
                    QTest::keyClicks(target, u"5"_s);
            }
            run.backToMenu(window);
        }
    });
    nest.run();

    QCOMPARE(nest.depths, oneLevelPerWindow());
    QCOMPARE(watch.deepest(), todaysExercises().size());
    QCOMPARE(pausingAfterTheFirstsTime, todaysExercises().size());
    for (Exercise e : todaysExercises()) {
        QCOMPARE(unlockedPoolBoxes.value(e, -1), 0);
        for (const QString &name : {kOk, kAncora})
            QVERIFY2(clickedEnabled.contains(u"%1 %2"_s.arg(nameOf(e), name)), qPrintable(nameOf(e) + name));
    }
    const bool symbolsFree = held == Held::InAFirstPick;
    QCOMPARE(clickedEnabled.contains(nameOf(Exercise::Confronto) + u" Command4"_s), symbolsFree);

    // Each window's own pause ran to its end, and nothing else came of it.
    for (Exercise e : todaysExercises()) {
        ExerciseWindow *window = run.window(e);
        QVERIFY(box(window, kBanner)->isHidden());
        const Round &round = window->round();
        if (held == Held::InAnAnswer) {
            QCOMPARE(scoreBoard(window), kRightFirst);
            QVERIFY(!round.awaitsSecond());
        } else {
            QCOMPARE(scoreBoard(window), kNoAnswerYet);
            QVERIFY(round.awaitsSecond());
            QVERIFY(!text(window, kFirstSlot).isEmpty());
            QCOMPARE(text(window, kSecondSlot), QString());
        }
    }
    QCOMPARE(visibleWindows(), QList<QWidget *>{run.menu()});
}

// The stack that one level of nesting takes: where a pupil's click stands
// one pause deep and five pauses deep, read from here, not from the program.
// A pause keeps nothing on the stack while it waits, so a level costs none.
void tst_Nesting::stackPerLevel()
{
    constexpr qint64 kBound = 64 * 1024;
    Run run;
    Nest nest(run, Held::InAnAnswer, [] {});
    nest.run();
    QCOMPARE(nest.depths, oneLevelPerWindow());
    QCOMPARE(nest.frames.size(), todaysExercises().size());
    // The stack grows down: a deeper frame has a lower address.
    const qint64 grown = static_cast<qint64>(nest.frames.first()) - static_cast<qint64>(nest.frames.last());
    const qint64 perLevel = grown / (nest.frames.size() - 1);
    qInfo("stack: %lld bytes from one pause deep to five, %lld bytes a level", static_cast<long long>(grown),
          static_cast<long long>(perLevel));
    QVERIFY2(perLevel < kBound, qPrintable(u"%1 bytes a level"_s.arg(perLevel)));
}

// Random clicks, many a second and most inside running pauses, on every
// control of every window: pool boxes, "Ok", "Ancora", "Menu" and the start
// menu, the symbol buttons, typing into the answer box. Every "Ok" on a
// whole pair with no banner up is one answer, and no number ever leaves the
// row but with a right answer.
void tst_Nesting::hammer()
{
    constexpr int kClicks = 600;
    constexpr int kSpacingMs = 25;
    Run run;
    const QList<Exercise> exercises = todaysExercises();
    QMap<Exercise, ExerciseWindow *> windows;
    QMap<Exercise, Tally> tallies;
    QRandomGenerator random(20240611);
    int fired = 0;
    int insidePauses = 0;
    int settledLooks = 0;
    QStringList faults;
    // The clicks not yet made go with this test, should it end early.
    QObject clicks;

    auto exerciseOf = [&](const ExerciseWindow *window) {
        return windows.key(const_cast<ExerciseWindow *>(window));
    };
    // Numbers in the row and the schema: twelve dealt, two gone with each
    // right answer since.
    auto lookAtAll = [&](const char *when) {
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            const ExerciseWindow *window = it.value();
            const Round &round = window->round();
            const int expected = 12 - 2 * static_cast<int>(round.score().right - tallies[it.key()].rightAtDeal);
            const int numbers = poolNumbers(window) + slotNumbers(window);
            if (numbers != expected)
                faults << u"%1 %2: %3 numbers, %4 expected"_s.arg(nameOf(it.key()), QString::fromLatin1(when))
                              .arg(numbers)
                              .arg(expected);
        }
    };
    auto open = [&](Exercise e) {
        click(menuButton(run.menu(), e));
        ExerciseWindow *shown = shownExerciseWindow();
        if (shown && !windows.contains(e)) {
            windows[e] = shown;
            tallies[e] = {};
        }
    };
    open(exercises.first());

    for (int i = 0; i < kClicks; ++i) {
        const auto rolled = static_cast<int>(random.bounded(100));
        const auto k = static_cast<int>(random.bounded(1, ExerciseWindow::kPoolSize + 1));
        const auto pick = static_cast<int>(random.bounded(1000));
        later(i * kSpacingMs, &clicks, [&, rolled, k, pick] {
            ++fired;
            if (pausesRunning() > 0) {
                ++insidePauses;
            } else {
                ++settledLooks;
                lookAtAll("when settled");
            }
            ExerciseWindow *window = shownExerciseWindow();
            if (!window) {
                if (run.menu()->isVisible())
                    open(exercises[pick % exercises.size()]);
                return;
            }
            const Exercise e = exerciseOf(window);
            const bool judging = !box(window, kBanner)->isHidden();
            // On a locked pool a pupil mostly does something else than pick.
            const bool locked = enabledPoolBoxes(window) == 0;
            const int roll = locked ? rolled / 2 + 50 : rolled;
            if (roll < 50 || (locked && roll < 60)) {
                clickPool(window, k);
            } else if (roll < 75) {
                if (wholePair(window) && !judging)
                    ++tallies[e].judged;
                click(window, kOk);
            } else if (roll < 80) {
                // "Ancora" only on a row with nothing on its way, so that
                // every number can be accounted for.
                if (schemaEmpty(window) && !judging) {
                    tallies[e].rightAtDeal = window->round().score().right;
                    click(window, kAncora);
                }
            } else if (roll < 88) {
                run.backToMenu(window);
            } else if (e == Exercise::Confronto) {
                const int a = poolValue(text(window, kFirstSlot)).value_or(0);
                const int b = poolValue(text(window, kSecondSlot)).value_or(0);
                const QString symbol = pick % 2 ? trueSymbol(a, b) : kSymbols[pick % 3];
                click(window, symbolButton(symbol));
            } else if (hasAnswerBox(e)) {
                const int a = poolValue(text(window, kFirstSlot)).value_or(0);
                const int b = poolValue(text(window, kSecondSlot)).value_or(0);
                const int answer = pick % 2 ? result(e, a, b) : pick % 200 - 100;
                QLineEdit *answerBox = box(window, kText20);
                QTest::keyClick(answerBox, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(answerBox, QString::number(answer));
            } else {
                clickPool(window, k);
            }
        });
    }
    const qint64 start = elapsedMs();
    wait(kClicks * kSpacingMs);
    QCOMPARE(fired, kClicks);
    QVERIFY(pausesOver());
    lookAtAll("at the end");

    int judged = 0;
    QStringList perWindow;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
        judged += it->judged;
        const Round &round = windows[it.key()]->round();
        perWindow << u"%1 %2 (%3 right)"_s.arg(nameOf(it.key())).arg(it->judged).arg(round.score().right);
    }
    qInfo("answers: %s", qPrintable(perWindow.join(u", "_s)));
    qInfo("%d clicks over %.1f s, %d of them inside pauses, %d answers judged in %lld windows; all over after %.1f s",
          kClicks, kClicks * kSpacingMs / 1000.0, insidePauses, judged, static_cast<long long>(windows.size()),
          static_cast<double>(elapsedMs() - start) / 1000);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    QVERIFY2(insidePauses * 4 > kClicks, qPrintable(u"only %1 clicks inside pauses"_s.arg(insidePauses)));
    QVERIFY(settledLooks > 0);
    QCOMPARE(windows.size(), exercises.size());

    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        const Exercise e = it.key();
        const ExerciseWindow *window = it.value();
        const Round &round = window->round();
        const QStringList board = scoreBoard(window);
        QVERIFY2(tallies[e].judged > 0, qPrintable(nameOf(e)));
        QCOMPARE(static_cast<qint64>(round.score().right) + round.score().wrong, static_cast<qint64>(tallies[e].judged));
        QCOMPARE(board[0], round.score().right ? QString::number(round.score().right) : QString());
        QCOMPARE(board[1], round.score().wrong ? QString::number(round.score().wrong) : QString());
        QCOMPARE(board[2].toInt() + board[3].toInt(), 100);
        QVERIFY(box(window, kBanner)->isHidden());
    }
}

QTEST_MAIN(tst_Nesting)
#include "tst_nesting.moc"
