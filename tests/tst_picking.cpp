// Picking numbers into the schema, and the pause that follows a first pick
// and each answer.

#include "support/pupil.h"

#include <QElapsedTimer>

#include <ctime>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// A box other than `except` whose number has a sign other than that of
// `text`, dealing again with "Ancora" until there is one; 0 if none came.
int boxOfOtherSign(const QWidget *window, const QString &text, int except)
{
    for (int deal = 0; deal < 100; ++deal) {
        const QStringList pool = poolTexts(window);
        for (int k = 1; k <= pool.size(); ++k) {
            if (k != except && poolValue(pool[k - 1]) && pool[k - 1].left(1) != text.left(1))
                return k;
        }
        click(window, kAncora);
    }
    return 0;
}

// Processor time of this process, in seconds.
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// When "Ancora" is pressed while a pair is being picked.
enum class AncoraAt { AfterFirstPick, InsideFirstPickPause, AfterSecondPick };

} // namespace

class tst_Picking : public QObject
{
    Q_OBJECT
private slots:
    void firstPickMovesTheNumber_data();
    void firstPickMovesTheNumber();
    void clickDuringFirstPickLockIsLost_data();
    void clickDuringFirstPickLockIsLost();
    void secondPickLocksThePoolUntilOk();
    void pickingAnEmptiedBox_data();
    void pickingAnEmptiedBox();
    void ancoraInTheMiddleOfAPair_data();
    void ancoraInTheMiddleOfAPair();
    void okAfterOnePick();
    void okBeforeAnyPickLeavesThePool_data();
    void okBeforeAnyPickLeavesThePool();
    void pauseNeverEndsEarly_data();
    void pauseNeverEndsEarly();
    void pauseDoesNotSpin();
};

void tst_Picking::firstPickMovesTheNumber_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("k");
    QTest::newRow("concordi, first box") << Exercise::Concordi << 1;
    QTest::newRow("concordi, last box") << Exercise::Concordi << 12;
    QTest::newRow("discordi, middle box") << Exercise::Discordi << 7;
}

// The number shows in the first slot while the pool is locked for the pause,
// and the pool takes clicks again afterwards.
void tst_Picking::firstPickMovesTheNumber()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, k);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    const QStringList pool = poolTexts(window);
    QStringList expected = pool;
    expected[k - 1].clear();

    QList<int> enabledDuring;
    QStringList firstSlotDuring;
    QList<QStringList> poolDuring;
    WhilePausing look([&] {
        enabledDuring << enabledPoolBoxes(window);
        firstSlotDuring << text(window, kFirstSlot);
        poolDuring << poolTexts(window);
        return true;
    });
    clickPool(window, k);

    QVERIFY(look.looks() > 0);
    QCOMPARE(enabledDuring, QList<int>(enabledDuring.size(), 0));
    QCOMPARE(firstSlotDuring, QStringList(firstSlotDuring.size(), pool[k - 1]));
    QCOMPARE(poolDuring, QList<QStringList>(poolDuring.size(), expected));

    QCOMPARE(text(window, kFirstSlot), pool[k - 1]);
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(window->pickCount(), 1);
    QCOMPARE(window->firstPick(), k);
    QCOMPARE(window->secondPick(), 0);
    QCOMPARE(enabledPoolBoxes(window), 12);
}

void tst_Picking::clickDuringFirstPickLockIsLost_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("clickedDuringPause");
    QTest::newRow("another box") << 4 << 9;
    QTest::newRow("the box just emptied") << 4 << 4;
}

void tst_Picking::clickDuringFirstPickLockIsLost()
{
    QFETCH(int, picked);
    QFETCH(int, clickedDuringPause);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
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
    QVERIFY(clicked);
    QVERIFY(wasLocked);

    QStringList expected = pool;
    expected[picked - 1].clear();
    auto unchanged = [&] {
        QCOMPARE(poolTexts(window), expected);
        QCOMPARE(text(window, kFirstSlot), pool[picked - 1]);
        QCOMPARE(text(window, kSecondSlot), QString());
        QCOMPARE(window->pickCount(), 1);
        QCOMPARE(window->firstPick(), picked);
        QCOMPARE(window->secondPick(), 0);
    };
    unchanged();
    if (QTest::currentTestFailed())
        return;
    // Nothing comes of it once the pool is unlocked either.
    QTest::qWait(500);
    unchanged();
    if (QTest::currentTestFailed())
        return;

    // The next click is the second pick, not a third.
    const int next = picked == 1 ? 2 : 1;
    clickPool(window, next);
    QCOMPARE(text(window, kSecondSlot), pool[next - 1]);
    QCOMPARE(window->secondPick(), next);
    QCOMPARE(window->pickCount(), 0);
}

void tst_Picking::secondPickLocksThePoolUntilOk()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Discordi);
    const QStringList pool = poolTexts(window);
    clickPool(window, 2);

    WhilePausing look([] { return true; });
    clickPool(window, 11);
    QCOMPARE(look.looks(), 0); // no pause after a second pick

    QStringList expected = pool;
    expected[1].clear();
    expected[10].clear();
    auto pairStands = [&] {
        QCOMPARE(poolTexts(window), expected);
        QCOMPARE(text(window, kFirstSlot), pool[1]);
        QCOMPARE(text(window, kSecondSlot), pool[10]);
        QCOMPARE(window->pickCount(), 0);
        QCOMPARE(window->firstPick(), 2);
        QCOMPARE(window->secondPick(), 11);
        QCOMPARE(enabledPoolBoxes(window), 0);
    };
    pairStands();
    if (QTest::currentTestFailed())
        return;

    for (int k : {5, 2, 11, 12})
        clickPool(window, k);
    pairStands();
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(500);
    pairStands();
    if (QTest::currentTestFailed())
        return;

    // "Ok" unlocks the pool; the lost clicks stay lost.
    click(window, kOk);
    QCOMPARE(enabledPoolBoxes(window), 12);
    QCOMPARE(window->pickCount(), 0);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(window->rightCount() + window->wrongCount(), 1u);
}

void tst_Picking::pickingAnEmptiedBox_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    QTest::newRow("concordi: wrong, the box ends empty") << Exercise::Concordi << false;
    QTest::newRow("discordi: right, the number is used up") << Exercise::Discordi << true;
}

void tst_Picking::pickingAnEmptiedBox()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    const QStringList pool = poolTexts(window);
    QStringList emptied = pool;
    emptied[5].clear();

    clickPool(window, 6);
    clickPool(window, 6);
    QCOMPARE(text(window, kFirstSlot), pool[5]);
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(poolTexts(window), emptied);
    QCOMPARE(window->firstPick(), 6);
    QCOMPARE(window->secondPick(), 6);
    QCOMPARE(window->pickCount(), 0);
    QCOMPARE(enabledPoolBoxes(window), 0);

    click(window, kOk);
    QCOMPARE(window->rightCount(), right ? 1u : 0u);
    QCOMPARE(window->wrongCount(), right ? 0 : 1);
    // A wrong answer gives the number back and then writes the empty second
    // slot over it.
    QCOMPARE(poolTexts(window), emptied);

    // An emptied box is picked like any other: its empty text moves.
    clickPool(window, 6);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(poolTexts(window), emptied);
    QCOMPARE(window->firstPick(), 6);
    QCOMPARE(window->pickCount(), 1);
    QCOMPARE(enabledPoolBoxes(window), 12);
}

void tst_Picking::ancoraInTheMiddleOfAPair_data()
{
    QTest::addColumn<AncoraAt>("when");
    QTest::newRow("after the first pick") << AncoraAt::AfterFirstPick;
    QTest::newRow("inside the first pick's pause") << AncoraAt::InsideFirstPickPause;
    QTest::newRow("after the second pick") << AncoraAt::AfterSecondPick;
}

// "Ancora" deals new numbers and leaves the schema and the picking state
// alone; a wrong pair then goes back over the new numbers.
void tst_Picking::ancoraInTheMiddleOfAPair()
{
    QFETCH(AncoraAt, when);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    const auto [first, other] = dealUntil(window, [](int a, int b) { return (a > 0) != (b > 0); });
    QVERIFY(first);
    const QString firstText = text(window, poolName(first));

    bool dealtInPause = false;
    {
        WhilePausing look([&] {
            if (when == AncoraAt::InsideFirstPickPause) {
                click(window, kAncora);
                dealtInPause = true;
            }
            return false;
        });
        clickPool(window, first);
    }
    QCOMPARE(dealtInPause, when == AncoraAt::InsideFirstPickPause);

    int second = 0;
    QString secondText;
    if (when == AncoraAt::AfterSecondPick) {
        second = other;
        secondText = text(window, poolName(second));
        clickPool(window, second);
        click(window, kAncora);
        QCOMPARE(enabledPoolBoxes(window), 0);
        QCOMPARE(window->pickCount(), 0);
    } else {
        if (when == AncoraAt::AfterFirstPick)
            click(window, kAncora);
        QCOMPARE(window->pickCount(), 1);
        QCOMPARE(window->firstPick(), first);
        QCOMPARE(text(window, kSecondSlot), QString());
        QCOMPARE(enabledPoolBoxes(window), 12);
        second = boxOfOtherSign(window, firstText, first);
        QVERIFY(second);
        secondText = text(window, poolName(second));
        clickPool(window, second);
    }
    QCOMPARE(text(window, kFirstSlot), firstText);
    QCOMPARE(text(window, kSecondSlot), secondText);
    QCOMPARE(window->firstPick(), first);
    QCOMPARE(window->secondPick(), second);

    // Every box shows a new number, the one emptied by the first pick too.
    const QStringList fresh = poolTexts(window);
    for (int k = 1; k <= 12; ++k) {
        if (k != second || when == AncoraAt::AfterSecondPick)
            QVERIFY2(poolValue(fresh[k - 1]), qPrintable(u"box %1 reads \"%2\""_s.arg(k).arg(fresh[k - 1])));
    }

    click(window, kOk); // the signs differ: wrong
    QCOMPARE(window->wrongCount(), 1);
    QStringList expected = fresh;
    expected[first - 1] = firstText;
    expected[second - 1] = secondText;
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
}

// The pair 3 and 8 is judged wrong and goes back; box 5 alone is confirmed:
// it gets its number back and box 8 the empty second slot.
void tst_Picking::okAfterOnePick()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    for (int deal = 0; deal < 100 && text(window, u"Text3"_s).left(1) == text(window, u"Text8"_s).left(1); ++deal)
        click(window, kAncora);
    const QStringList pool = poolTexts(window);
    QVERIFY(pool[2].left(1) != pool[7].left(1));

    clickPool(window, 3);
    clickPool(window, 8);
    click(window, kOk);
    QCOMPARE(window->wrongCount(), 1);
    QCOMPARE(poolTexts(window), pool);

    clickPool(window, 5);
    click(window, kOk);
    QCOMPARE(window->wrongCount(), 2);
    QCOMPARE(window->pickCount(), 1);
    QCOMPARE(window->firstPick(), 5);
    QCOMPARE(window->secondPick(), 8);
    QStringList expected = pool;
    expected[7].clear();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(enabledPoolBoxes(window), 12);

    // The next click fills the second slot; the first stays empty.
    clickPool(window, 9);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), pool[8]);
    QCOMPARE(window->pickCount(), 0);
    QCOMPARE(window->secondPick(), 9);
    QCOMPARE(enabledPoolBoxes(window), 0);
}

void tst_Picking::okBeforeAnyPickLeavesThePool_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    QTest::newRow("concordi: two empty slots agree") << Exercise::Concordi << true;
    QTest::newRow("discordi: wrong, nothing to give back") << Exercise::Discordi << false;
}

void tst_Picking::okBeforeAnyPickLeavesThePool()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    const QStringList pool = poolTexts(window);
    // Every click is one more answer on the same empty schema.
    for (int answer = 1; answer <= 2; ++answer) {
        click(window, kOk);
        QCOMPARE(window->rightCount(), right ? std::uint64_t(answer) : 0u);
        QCOMPARE(window->wrongCount(), right ? 0 : answer);
        QCOMPARE(poolTexts(window), pool);
        QCOMPARE(text(window, kFirstSlot), QString());
        QCOMPARE(text(window, kSecondSlot), QString());
        QCOMPARE(window->pickCount(), 0);
        QCOMPARE(window->firstPick(), 0);
        QCOMPARE(window->secondPick(), 0);
        QCOMPARE(enabledPoolBoxes(window), 12);
    }
}

void tst_Picking::pauseNeverEndsEarly_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<qint64>("atLeastMs");
    QTest::newRow("first pick") << false << false << qint64(300);
    QTest::newRow("first pick, events pouring in") << false << true << qint64(300);
    QTest::newRow("Ok") << true << false << qint64(600);
    QTest::newRow("Ok, events pouring in") << true << true << qint64(600);
}

// However many events come in, each is handled at once inside the pause and
// the pause still lasts its full time.
void tst_Picking::pauseNeverEndsEarly()
{
    QFETCH(bool, ok);
    QFETCH(bool, busy);
    QFETCH(qint64, atLeastMs);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);

    int handled = 0;
    QTimer storm;
    storm.setInterval(0);
    connect(&storm, &QTimer::timeout, window, [&] {
        ++handled;
        window->update();
        click(window, kAncora);
    });
    bool early = false;
    QTimer::singleShot(20, window, [&] { early = pausing::nestingDepth() > 0; });
    if (busy)
        storm.start();

    QElapsedTimer clock;
    clock.start();
    if (ok)
        click(window, kOk);
    else
        clickPool(window, 1);
    const qint64 elapsedNs = clock.nsecsElapsed();
    storm.stop();

    QVERIFY2(elapsedNs >= atLeastMs * 1000000,
             qPrintable(u"returned after %1 ms"_s.arg(static_cast<double>(elapsedNs) / 1e6)));
    QVERIFY(early); // the timer ran inside the pause, not after it
    if (busy)
        QVERIFY(handled > 10);
}

// The pause sleeps between events instead of spinning: over a few answers
// the program takes only a small share of the processor.
void tst_Picking::pauseDoesNotSpin()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QElapsedTimer wall;
    wall.start();
    constexpr int kAnswers = 4;
    const double before = processorSeconds();
    for (int answer = 0; answer < kAnswers; ++answer)
        click(window, kOk);
    const double used = processorSeconds() - before;
    const double share = used / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
    qInfo("processor share during %d pauses: %.1f %%", 2 * kAnswers, share * 100);
    QCOMPARE(window->rightCount(), std::uint64_t(kAnswers));
    QVERIFY2(share < 0.5, qPrintable(u"the program used %1 % of the processor while it paused"_s.arg(share * 100)));
}

QTEST_MAIN(tst_Picking)
#include "tst_picking.moc"
