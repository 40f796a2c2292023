// Handlers nested deep inside pauses: far more clicks than a pupil makes,
// most of them landing inside running pauses, and what one level of
// nesting costs in stack.

#include "support/pupil.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kConcordiInMenu = u"Command1"_s;

// Which buttons were pressed, in the order the presses came through; a
// button is pressed before its click runs.
class Presses
{
public:
    void watch(QWidget *window, const QString &name, const QString &as)
    {
        if (QPushButton *b = button(window, name))
            QObject::connect(b, &QPushButton::pressed, window, [this, as] { seen << as; });
    }
    QStringList seen;
};

} // namespace

class tst_Nesting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void heldInputComesOutInOrder();
    void hammer();
    void stackPerLevel();

private:
    int m_defaultLimit = 0;
};

void tst_Nesting::initTestCase()
{
    m_defaultLimit = pausing::nestingLimit();
}

void tst_Nesting::cleanup()
{
    pausing::setNestingLimit(m_defaultLimit);
}

// At the limit a click is held back; one that comes in after the pause that
// held it must still wait its turn behind it.
void tst_Nesting::heldInputComesOutInOrder()
{
    pausing::setNestingLimit(2);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    Presses presses;
    for (const QString &name : {kOk, kAncora, kMenu})
        presses.watch(window, name, name);
    QStringList made;
    auto press = [&](const QString &name) {
        made << name;
        click(window, name);
    };

    bool done = false;
    QTimer::singleShot(50, window, [&] {
        // Comes in while the second "Ok" pauses at the limit: held.
        QTimer::singleShot(100, window, [&] { press(kMenu); });
        press(kOk);
        // The pupil goes on clicking as soon as that answer is over.
        press(kAncora);
        done = true;
    });
    press(kOk);
    QVERIFY(done);
    QVERIFY(pausesOver());
    QTest::qWait(100);

    QCOMPARE(made, QStringList({kOk, kOk, kMenu, kAncora}));
    QCOMPARE(presses.seen, made);
    QVERIFY(window->isHidden());
    QCOMPARE(window->rightCount(), 2u);
}

// Clicks on "Ok", the pool, "Ancora", "Menu" and the start menu, many a
// second, most inside pauses, with a low nesting limit. Input held back at
// the limit must all come through later: every "Ok" is one answer.
void tst_Nesting::hammer()
{
    constexpr int kLimit = 6;
    constexpr int kClicks = 300;
    constexpr int kSpacingMs = 10;
    pausing::setNestingLimit(kLimit);

    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    int okClicks = 0;
    int fired = 0;
    int deepestSeen = 0;
    // The buttons never lose a click, so they must take them all, in the
    // order they were made; a button is pressed before its click runs.
    QStringList issued;
    Presses presses;
    for (const QString &name : {kOk, kAncora, kMenu})
        presses.watch(window, name, name);
    presses.watch(&run.menu(), kConcordiInMenu, u"menu "_s + kConcordiInMenu);
    const QStringList &delivered = presses.seen;
    auto press = [&](QWidget *parent, const QString &name) {
        issued << (parent == window ? name : u"menu "_s + name);
        click(parent, name);
    };

    QRandomGenerator random(20240611);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kClicks; ++i) {
        const int roll = static_cast<int>(random.bounded(100));
        const int k = static_cast<int>(random.bounded(1, 13));
        QTimer::singleShot(i * kSpacingMs, window, [&, roll, k] {
            ++fired;
            deepestSeen = std::max(deepestSeen, pausing::nestingDepth());
            if (window->isHidden()) {
                if (run.menu().isVisible())
                    press(&run.menu(), kConcordiInMenu);
                return;
            }
            if (roll < 20) {
                ++okClicks;
                press(window, kOk);
            } else if (roll < 80) {
                clickPool(window, k);
            } else if (roll < 95) {
                press(window, kAncora);
            } else {
                press(window, kMenu);
            }
        });
    }
    QVERIFY(QTest::qWaitFor([&] { return fired == kClicks; }, 60000));

    // Held input comes out when the pause that held it ends, and may start
    // pauses of its own: wait until a while passes with no answer coming in.
    for (qsizetype before = -1; before != delivered.size();) {
        before = delivered.size();
        QVERIFY(pausesOver());
        QTest::qWait(300);
    }
    qInfo("%d clicks, %d of them on Ok, over %.1f s; all handled after %.1f s", kClicks, okClicks,
          kClicks * kSpacingMs / 1000.0, static_cast<double>(clock.elapsed()) / 1000);

    QCOMPARE(deepestSeen, kLimit);
    QVERIFY(pausing::deepestNesting() >= kLimit);
    QCOMPARE(delivered, issued);
    QCOMPARE(window->rightCount() + static_cast<std::uint64_t>(window->wrongCount()),
             static_cast<std::uint64_t>(okClicks));
    const QStringList board = scoreBoard(window);
    QCOMPARE(board[2].toInt() + board[3].toInt(), 100);
    QVERIFY(box(window, kBanner)->isHidden());
    QCOMPARE(pausing::nestingDepth(), 0);
}

// "Ok" clicked again and again inside the pause of the one before: the
// stack that one level takes, against the stack a program gets.
void tst_Nesting::stackPerLevel()
{
    constexpr int kLevels = 40;
    constexpr long kBudget = 2L * 1024 * 1024; // a quarter of the usual 8 MiB
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    int nested = 0;
    for (int i = 1; i < kLevels; ++i) {
        QTimer::singleShot(i * 10, window, [&] {
            ++nested;
            click(window, kOk);
        });
    }
    click(window, kOk); // two empty slots: right, every time
    QCOMPARE(nested, kLevels - 1);
    QCOMPARE(window->rightCount(), std::uint64_t(kLevels));

    const int deepest = pausing::deepestNesting();
    QVERIFY2(deepest >= kLevels / 2, qPrintable(u"only %1 levels deep"_s.arg(deepest)));
    const long bytes = pausing::deepestStackBytes();
    const long perLevel = bytes / (deepest - 1);
    qInfo("stack: %ld bytes over %d nested pauses, %ld bytes a level (%ld by deepestStackBytes/deepestNesting);"
          " %ld KiB at the limit of %d",
          bytes, deepest, perLevel, bytes / deepest, perLevel * pausing::nestingLimit() / 1024,
          pausing::nestingLimit());
    QVERIFY(perLevel > 0);
    QVERIFY2(perLevel * pausing::nestingLimit() < kBudget,
             qPrintable(u"%1 bytes a level"_s.arg(perLevel)));
}

QTEST_MAIN(tst_Nesting)
#include "tst_nesting.moc"
