// The two pair exercises: concordi wants two numbers of the same sign,
// discordi two of opposite signs. Their "Ok" uses a right pair up and gives
// a wrong one back, and clicks made during its pauses run nested inside it.

#include "support/pupil.h"

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// Whether a pool number has the sign "+" or "-".
bool hasSign(int value, const QString &sign)
{
    return sign == u"+"_s ? value > 0 : value < 0;
}

// Two boxes i != j whose numbers have the signs wanted, dealing again until
// the row has them.
std::pair<int, int> boxesWithSigns(const QWidget *window, const QString &first, const QString &second)
{
    return dealUntil(window, [&](int a, int b) { return hasSign(a, first) && hasSign(b, second); });
}

// The boxes whose texts went into the schema.
struct Picked {
    int first = 0;
    int second = 0;
};

// Picks two boxes so that the first slot begins with `first` and the second
// with `second`: "+", "-" or "" for an empty slot. An empty text comes from
// a box that is already empty: the one just picked, or one that an answer
// (counted in the window's score) has left empty.
Picked pickPair(ExerciseWindow *window, const QString &first, const QString &second)
{
    int signedBox = 0;
    int otherSignedBox = 0;
    if (!first.isEmpty() && !second.isEmpty())
        std::tie(signedBox, otherSignedBox) = boxesWithSigns(window, first, second);
    else if (!first.isEmpty() || !second.isEmpty())
        signedBox = boxesWithSigns(window, first + second, first + second).first;
    if ((!first.isEmpty() || !second.isEmpty()) && !signedBox)
        return {};

    if (first.isEmpty()) {
        // The same box twice makes a pair whose answer, right or wrong,
        // leaves that box empty.
        const int empty = signedBox == 1 ? 2 : 1;
        clickPool(window, empty);
        clickPool(window, empty);
        click(window, kOk);
        if (!text(window, poolName(empty)).isEmpty())
            return {};
        clickPool(window, empty);
        clickPool(window, second.isEmpty() ? empty : signedBox);
        return {empty, second.isEmpty() ? empty : signedBox};
    }
    clickPool(window, signedBox);
    clickPool(window, second.isEmpty() ? signedBox : otherSignedBox);
    return {signedBox, second.isEmpty() ? signedBox : otherSignedBox};
}

} // namespace

class tst_Pairs : public QObject
{
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void okWithEmptySlots_data();
    void okWithEmptySlots();
    void okWithOnlyTheFirstSlot_data();
    void okWithOnlyTheFirstSlot();
    void secondOkInsideTheFirstPause_data();
    void secondOkInsideTheFirstPause();
    void menuInsideAPause();
    void pickInsideTheSecondPause_data();
    void pickInsideTheSecondPause();
};

void tst_Pairs::rule_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("right");
    struct Row { const char *first; const char *second; bool same; };
    const Row rows[] = {
        {"+", "+", true}, {"-", "-", true}, {"+", "-", false}, {"-", "+", false}, {"", "", true},
        {"+", "", false}, {"-", "", false}, {"", "+", false}, {"", "-", false},
    };
    for (const Row &row : rows) {
        const QString first = QString::fromLatin1(row.first);
        const QString second = QString::fromLatin1(row.second);
        const QString shown = u"%1 | %2"_s.arg(first.isEmpty() ? u"empty"_s : first, second.isEmpty() ? u"empty"_s : second);
        QTest::addRow("concordi %s", qPrintable(shown)) << Exercise::Concordi << first << second << row.same;
        QTest::addRow("discordi %s", qPrintable(shown)) << Exercise::Discordi << first << second << !row.same;
    }
}

// The signs the slots begin with decide; a right pair is used up, a wrong
// one goes back into the boxes it came from.
void tst_Pairs::rule()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    const Picked picked = pickPair(window, first, second);
    QVERIFY2(picked.first, "the schema could not be set up");
    const QString firstText = text(window, kFirstSlot);
    const QString secondText = text(window, kSecondSlot);
    QCOMPARE(firstText.left(1), first);
    QCOMPARE(secondText.left(1), second);
    const QStringList before = poolTexts(window);
    const auto rightBefore = window->rightCount();
    const int wrongBefore = window->wrongCount();

    bool shown = false;
    QString banner;
    WhilePausing look([&] {
        shown = box(window, kBanner)->isVisible();
        banner = text(window, kBanner);
        return false;
    });
    click(window, kOk);

    QVERIFY(shown);
    QCOMPARE(banner, right ? u"ESATTO!!"_s : u"ERRATO!!"_s);
    QCOMPARE(window->rightCount(), rightBefore + (right ? 1 : 0));
    QCOMPARE(window->wrongCount(), wrongBefore + (right ? 0 : 1));
    QStringList expected = before;
    if (!right) {
        expected[picked.first - 1] = firstText;
        expected[picked.second - 1] = secondText;
    }
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(enabledPoolBoxes(window), 12);
    QVERIFY(!box(window, kBanner)->isVisible());
}

void tst_Pairs::okWithEmptySlots_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    QTest::newRow("concordi: right, the pair stays in the pool") << Exercise::Concordi << true;
    QTest::newRow("discordi: wrong, the pair is taken out") << Exercise::Discordi << false;
}

// "Ok" once more after a wrong pair has gone back: each click is one more
// answer on the empty schema, and in discordi it writes the empty slots into
// the boxes the pair had gone back to.
void tst_Pairs::okWithEmptySlots()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    const Picked pair = pickPair(window, u"+"_s, exercise == Exercise::Concordi ? u"-"_s : u"+"_s);
    QVERIFY2(pair.first, "the schema could not be set up");
    click(window, kOk);
    QCOMPARE(window->wrongCount(), 1);
    const QStringList pool = poolTexts(window);
    QStringList expected = pool;
    if (!right) {
        expected[pair.first - 1].clear();
        expected[pair.second - 1].clear();
    }

    for (int answer = 1; answer <= 2; ++answer) {
        click(window, kOk);
        QCOMPARE(window->rightCount(), right ? std::uint64_t(answer) : 0u);
        QCOMPARE(window->wrongCount(), 1 + (right ? 0 : answer));
        QCOMPARE(text(window, kFirstSlot), QString());
        QCOMPARE(text(window, kSecondSlot), QString());
        QCOMPARE(enabledPoolBoxes(window), 12);
        QCOMPARE(poolTexts(window), expected);
    }
}

void tst_Pairs::okWithOnlyTheFirstSlot_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    QTest::newRow("concordi: wrong, the number goes back") << Exercise::Concordi << false;
    QTest::newRow("discordi: right, the number is used up") << Exercise::Discordi << true;
}

// "Ok" after one pick leaves the pick pending: the next click fills the
// second slot, with the first one empty, and "Ok" judges that schema too.
void tst_Pairs::okWithOnlyTheFirstSlot()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    const QStringList pool = poolTexts(window);
    const int first = 4;
    const int next = 10;

    clickPool(window, first);
    click(window, kOk);
    QCOMPARE(window->rightCount(), right ? 1u : 0u);
    QCOMPARE(window->wrongCount(), right ? 0 : 1);
    QStringList expected = pool;
    if (right)
        expected[first - 1].clear();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(window->pickCount(), 1);
    QCOMPARE(window->firstPick(), first);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(enabledPoolBoxes(window), 12);

    clickPool(window, next);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), pool[next - 1]);
    QCOMPARE(window->pickCount(), 0);
    QCOMPARE(enabledPoolBoxes(window), 0);

    // An empty slot against a sign: right in discordi, wrong in concordi,
    // where the empty first slot goes into the box of the first pick.
    click(window, kOk);
    QCOMPARE(window->rightCount(), right ? 2u : 0u);
    QCOMPARE(window->wrongCount(), right ? 0 : 2);
    expected = pool;
    expected[first - 1].clear();
    if (right)
        expected[next - 1].clear();
    QCOMPARE(poolTexts(window), expected);
}

void tst_Pairs::secondOkInsideTheFirstPause_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("right");
    QTest::newRow("concordi, right pair") << Exercise::Concordi << u"-"_s << u"-"_s << true;
    QTest::newRow("concordi, wrong pair") << Exercise::Concordi << u"+"_s << u"-"_s << false;
    QTest::newRow("discordi, right pair") << Exercise::Discordi << u"-"_s << u"+"_s << true;
    QTest::newRow("discordi, wrong pair") << Exercise::Discordi << u"+"_s << u"+"_s << false;
}

// A second "Ok" during the first pause judges the pair that still stands:
// it counts twice, and a wrong pair is given back and then overwritten with
// the emptied slots, so it is gone until "Ancora".
void tst_Pairs::secondOkInsideTheFirstPause()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    const Picked pair = pickPair(window, first, second);
    QVERIFY2(pair.first, "the schema could not be set up");
    const QStringList pool = poolTexts(window);

    bool again = false;
    WhilePausing look([&] {
        if (pausing::nestingDepth() != 1 || enabledPoolBoxes(window) != 0)
            return true;
        click(window, kOk);
        again = true;
        return false;
    });
    click(window, kOk);
    QVERIFY(again);

    QCOMPARE(window->rightCount(), right ? 2u : 0u);
    QCOMPARE(window->wrongCount(), right ? 0 : 2);
    QCOMPARE(poolTexts(window), pool);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(enabledPoolBoxes(window), 12);
    QVERIFY(!box(window, kBanner)->isVisible());
    QCOMPARE(scoreBoard(window), right ? QStringList({u"2"_s, QString(), u"100"_s, u"0"_s})
                                       : QStringList({QString(), u"2"_s, u"0"_s, u"100"_s}));

    click(window, kAncora);
    QVERIFY(poolValue(text(window, poolName(pair.first))));
    QVERIFY(poolValue(text(window, poolName(pair.second))));
}

// "Menu" inside a pause hides the window at once; the answer still runs to
// its end there and is found on the board when the pupil comes back.
void tst_Pairs::menuInsideAPause()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    click(window, kOk); // two empty slots: right
    QCOMPARE(scoreBoard(window), QStringList({u"1"_s, QString(), u"100"_s, u"0"_s}));
    const Picked pair = pickPair(window, u"+"_s, u"-"_s);
    QVERIFY2(pair.first, "the schema could not be set up");
    const QStringList pool = poolTexts(window);
    const QString firstText = text(window, kFirstSlot);
    const QString secondText = text(window, kSecondSlot);

    bool left = false;
    bool hiddenAtOnce = false;
    bool menuShown = false;
    int depth = 0;
    WhilePausing look([&] {
        click(window, kMenu);
        left = true;
        hiddenAtOnce = window->isHidden();
        menuShown = run.menu().isVisible();
        depth = pausing::nestingDepth();
        return false;
    });
    click(window, kOk);
    QVERIFY(left);
    QVERIFY(hiddenAtOnce);
    QVERIFY(menuShown);
    QCOMPARE(depth, 1); // the answer was still pausing

    QVERIFY(window->isHidden());
    QCOMPARE(window->wrongCount(), 1);
    QVERIFY(box(window, kBanner)->isHidden());

    QCOMPARE(run.open(Exercise::Concordi), window);
    QVERIFY(window->isVisible());
    QVERIFY(!box(window, kBanner)->isVisible());
    QCOMPARE(scoreBoard(window), QStringList({u"1"_s, u"1"_s, u"50"_s, u"50"_s}));
    // The wrong pair went back where it came from.
    QStringList expected = pool;
    expected[pair.first - 1] = firstText;
    expected[pair.second - 1] = secondText;
    QCOMPARE(poolTexts(window), expected);
}

void tst_Pairs::pickInsideTheSecondPause_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("concordi") << Exercise::Concordi << u"+"_s << u"+"_s;
    QTest::newRow("discordi") << Exercise::Discordi << u"+"_s << u"-"_s;
}

// The pool is unlocked for the second pause of a right answer; a number
// picked then is cleared with the pair, and the pick still counts.
void tst_Pairs::pickInsideTheSecondPause()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    const Picked pair = pickPair(window, first, second);
    QVERIFY2(pair.first, "the schema could not be set up");
    QStringList expected = poolTexts(window);
    int late = 1;
    while (late == pair.first || late == pair.second)
        ++late;
    int next = late + 1;
    while (next == pair.first || next == pair.second)
        ++next;
    const QString nextText = expected[next - 1];

    bool picked = false;
    WhilePausing look([&] {
        if (pausing::nestingDepth() != 1 || enabledPoolBoxes(window) != 12)
            return true;
        clickPool(window, late);
        picked = true;
        return false;
    });
    click(window, kOk);
    QVERIFY(picked);

    QCOMPARE(window->rightCount(), 1u);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(window->pickCount(), 1);
    QCOMPARE(window->firstPick(), late);
    expected[late - 1].clear();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(enabledPoolBoxes(window), 12);

    clickPool(window, next);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), nextText);
    QCOMPARE(window->pickCount(), 0);
    QCOMPARE(enabledPoolBoxes(window), 0);
}

QTEST_MAIN(tst_Pairs)
#include "tst_pairs.moc"
