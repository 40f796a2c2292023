// The comparison exercise: the symbol buttons, the symbol box and the rule
// and steps of "Ok", driven with real clicks.

#include "support/pupil.h"

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kRightFirst{u"1"_s, u""_s, u"100"_s, u"0"_s};
const QStringList kWrongFirst{u""_s, u"1"_s, u"0"_s, u"100"_s};

// The button that chooses a symbol.
QString buttonOf(const QString &symbol)
{
    if (symbol == u">")
        return u"Command4"_s;
    if (symbol == u"<")
        return u"Command5"_s;
    return u"Command6"_s;
}

// The symbols whose buttons can be clicked now, in their order top down.
QString usableSymbols(const QWidget *window)
{
    QString usable;
    for (const QString &symbol : {u">"_s, u"<"_s, u"="_s}) {
        if (button(window, buttonOf(symbol))->isEnabled())
            usable += symbol;
    }
    return usable;
}

QString poolState(const QWidget *window)
{
    const int enabled = enabledPoolBoxes(window);
    if (enabled == 0)
        return u"locked"_s;
    return enabled == ExerciseWindow::kPoolSize ? u"unlocked"_s : u"partly locked"_s;
}

// What makes "a symbol b" true.
QString trueSymbol(int a, int b)
{
    return a > b ? u">"_s : a < b ? u"<"_s : u"="_s;
}

QString falseSymbol(int a, int b)
{
    return trueSymbol(a, b) == u"=" ? u"<"_s : u"="_s;
}

} // namespace

class tst_Confronto : public QObject
{
    Q_OBJECT
private slots:
    void symbolJudgedAgainstThePair_data();
    void symbolJudgedAgainstThePair();
    void orderOfPickingDecides();
    void emptySlotsCallForEquals_data();
    void emptySlotsCallForEquals();
    void wrongOnEmptySlotsEmptiesTheLatestPickedBoxes();
    void firstSlotAloneIsComparedWithZero_data();
    void firstSlotAloneIsComparedWithZero();
    void aChoiceDisablesTheSymbolButtons();
    void firstPickPauseUnlocksASymbolChosenInIt();
    void ancoraKeepsTheSymbol();
    void pauseStepsOfOk_data();
    void pauseStepsOfOk();
    void secondOkInAPauseCountsAgain();

private:
    ExerciseWindow *open(Run &run) { return run.open(Exercise::Confronto); }
};

void tst_Confronto::symbolJudgedAgainstThePair_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("symbol"); // empty: no button clicked
    QTest::addColumn<bool>("right");
    QTest::newRow("first greater, >") << u"first greater"_s << u">"_s << true;
    QTest::newRow("first greater, <") << u"first greater"_s << u"<"_s << false;
    QTest::newRow("first greater, =") << u"first greater"_s << u"="_s << false;
    QTest::newRow("first less, <") << u"first less"_s << u"<"_s << true;
    QTest::newRow("first less, >") << u"first less"_s << u">"_s << false;
    QTest::newRow("same number, =") << u"same number"_s << u"="_s << true;
    QTest::newRow("same number, <") << u"same number"_s << u"<"_s << false;
    QTest::newRow("+n then -n, >") << u"+n then -n"_s << u">"_s << true;
    QTest::newRow("+n then -n, =") << u"+n then -n"_s << u"="_s << false;
    QTest::newRow("same number, no symbol") << u"same number"_s << QString() << false;
}

void tst_Confronto::symbolJudgedAgainstThePair()
{
    QFETCH(QString, pair);
    QFETCH(QString, symbol);
    QFETCH(bool, right);
    const QHash<QString, std::function<bool(int, int)>> pairs{
        {u"first greater"_s, [](int a, int b) { return a > b; }},
        {u"first less"_s, [](int a, int b) { return a < b; }},
        {u"same number"_s, [](int a, int b) { return a == b; }},
        {u"+n then -n"_s, [](int a, int b) { return a > 0 && a == -b; }},
    };

    Run run;
    ExerciseWindow *window = open(run);
    const auto [i, j] = dealUntil(window, pairs[pair]);
    QVERIFY(i);
    const QStringList pool = poolTexts(window);

    clickPool(window, i);
    clickPool(window, j);
    QCOMPARE(text(window, u"Text13"_s), pool[i - 1]);
    QCOMPARE(text(window, u"Text14"_s), pool[j - 1]);
    if (!symbol.isEmpty())
        click(window, buttonOf(symbol));
    QCOMPARE(text(window, u"Text20"_s), symbol);
    click(window, u"Command1"_s);

    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    // A right pair is used up; a wrong one is back where it came from.
    QStringList expected = pool;
    if (right)
        expected[i - 1] = expected[j - 1] = QString();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, u"Text13"_s), QString());
    QCOMPARE(text(window, u"Text14"_s), QString());
    QCOMPARE(text(window, u"Text20"_s), QString());
    QCOMPARE(poolState(window), u"unlocked"_s);
    QCOMPARE(usableSymbols(window), u"><="_s);
    QVERIFY(!box(window, u"Text15"_s)->isVisible());
}

// "- 3" then "- 40" is ">": the values decide, not the digits.
void tst_Confronto::orderOfPickingDecides()
{
    Run run;
    ExerciseWindow *window = open(run);
    const auto [small, large] = dealUntil(window, [](int a, int b) { return a < 0 && a > -10 && b <= -10; });
    QVERIFY(small);
    const QStringList pool = poolTexts(window);

    clickPool(window, large);
    clickPool(window, small);
    click(window, u"Command4"_s);
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), kWrongFirst);
    QCOMPARE(poolTexts(window), pool);

    clickPool(window, small);
    clickPool(window, large);
    click(window, u"Command4"_s);
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), (QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s}));
    QCOMPARE(poolTexts(window)[small - 1], QString());
    QCOMPARE(poolTexts(window)[large - 1], QString());
}

void tst_Confronto::emptySlotsCallForEquals_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("right");
    QTest::newRow("=") << u"="_s << true;
    QTest::newRow(">") << u">"_s << false;
}

void tst_Confronto::emptySlotsCallForEquals()
{
    QFETCH(QString, symbol);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = open(run);
    const QStringList pool = poolTexts(window);
    click(window, buttonOf(symbol));
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    // No pick yet: there is no box to give anything back to.
    QCOMPARE(poolTexts(window), pool);
    QCOMPARE(text(window, u"Text20"_s), QString());
}

// The empty slots go back to the boxes of the latest picks, which hold
// their numbers again since the wrong answer gave them back.
void tst_Confronto::wrongOnEmptySlotsEmptiesTheLatestPickedBoxes()
{
    Run run;
    ExerciseWindow *window = open(run);
    const QStringList pool = poolTexts(window);
    clickPool(window, 4);
    clickPool(window, 9);
    click(window, u"Command1"_s);
    QCOMPARE(poolTexts(window), pool);

    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), (QStringList{u""_s, u"2"_s, u"0"_s, u"100"_s}));
    QStringList expected = pool;
    expected[3] = expected[8] = QString();
    QCOMPARE(poolTexts(window), expected);
}

void tst_Confronto::firstSlotAloneIsComparedWithZero_data()
{
    QTest::addColumn<bool>("positive");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("right");
    QTest::newRow("+n alone, >") << true << u">"_s << true;
    QTest::newRow("-n alone, <") << false << u"<"_s << true;
    QTest::newRow("+n alone, <") << true << u"<"_s << false;
    QTest::newRow("-n alone, =") << false << u"="_s << false;
}

void tst_Confronto::firstSlotAloneIsComparedWithZero()
{
    QFETCH(bool, positive);
    QFETCH(QString, symbol);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = open(run);
    const int k = dealUntil(window, [positive](int a, int) { return (a > 0) == positive; }).first;
    QVERIFY(k);
    const QStringList pool = poolTexts(window);

    clickPool(window, k);
    click(window, buttonOf(symbol));
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    QStringList expected = pool;
    if (right)
        expected[k - 1] = QString();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, u"Text13"_s), QString());
    QCOMPARE(window->pickCount(), 1);
}

void tst_Confronto::aChoiceDisablesTheSymbolButtons()
{
    Run run;
    ExerciseWindow *window = open(run);
    QCOMPARE(usableSymbols(window), u"><="_s);
    click(window, u"Command4"_s);
    QCOMPARE(text(window, u"Text20"_s), u">"_s);
    QCOMPARE(usableSymbols(window), QString());
    click(window, u"Command5"_s);
    QCOMPARE(text(window, u"Text20"_s), u">"_s);

    click(window, u"Command1"_s);
    QCOMPARE(usableSymbols(window), u"><="_s);
    QCOMPARE(text(window, u"Text20"_s), QString());
}

// The first pick's own unlocking frees a symbol chosen during its pause; a
// symbol chosen after it holds through the second pick until "Ok".
void tst_Confronto::firstPickPauseUnlocksASymbolChosenInIt()
{
    Run run;
    ExerciseWindow *window = open(run);
    const auto [i, j] = dealUntil(window, [](int a, int b) { return a != b; });
    QVERIFY(i);
    const int a = poolValueAt(window, i);
    const int b = poolValueAt(window, j);

    QString usableInPause = u"not looked"_s;
    WhilePausing chooser([&] {
        click(window, u"Command5"_s);
        usableInPause = usableSymbols(window);
        return false;
    });
    clickPool(window, i);
    QCOMPARE(usableInPause, QString());
    QCOMPARE(usableSymbols(window), u"><="_s);
    QCOMPARE(text(window, u"Text20"_s), u"<"_s);

    click(window, u"Command4"_s);
    QCOMPARE(text(window, u"Text20"_s), u">"_s);
    clickPool(window, j);
    QCOMPARE(usableSymbols(window), QString());
    click(window, u"Command6"_s);
    QCOMPARE(text(window, u"Text20"_s), u">"_s);

    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), a > b ? kRightFirst : kWrongFirst);
    QCOMPARE(usableSymbols(window), u"><="_s);
}

void tst_Confronto::ancoraKeepsTheSymbol()
{
    Run run;
    ExerciseWindow *window = open(run);
    const QStringList pool = poolTexts(window);
    click(window, u"Command6"_s);
    click(window, u"Command2"_s);
    QVERIFY(poolTexts(window) != pool);
    QCOMPARE(text(window, u"Text20"_s), u"="_s);
    QCOMPARE(usableSymbols(window), QString());

    clickPool(window, 1);
    QCOMPARE(usableSymbols(window), u"><="_s);
    QCOMPARE(text(window, u"Text20"_s), u"="_s);
}

void tst_Confronto::pauseStepsOfOk_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

// What the pupil sees while the banner is up: a right pair stands until the
// end; a wrong one is given back between the two pauses. Pool and symbol
// buttons stay locked all along.
void tst_Confronto::pauseStepsOfOk()
{
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = open(run);
    const QStringList pool = poolTexts(window);
    const int i = 2;
    const int j = 7;
    const QString symbol = right ? trueSymbol(poolValueAt(window, i), poolValueAt(window, j))
                                 : falseSymbol(poolValueAt(window, i), poolValueAt(window, j));
    clickPool(window, i);
    clickPool(window, j);
    click(window, buttonOf(symbol));

    QStringList standing = pool;
    standing[i - 1] = standing[j - 1] = QString();
    bool pairStood = false;
    bool pairReturned = false;
    QStringList faults;
    WhilePausing watch([&] {
        const bool stands = text(window, u"Text13"_s) == pool[i - 1] && text(window, u"Text14"_s) == pool[j - 1]
            && poolTexts(window) == standing;
        const bool returned = text(window, u"Text13"_s).isEmpty() && text(window, u"Text14"_s).isEmpty()
            && poolTexts(window) == pool;
        if (stands && pairReturned)
            faults << u"the pair came back after it was returned"_s;
        if (!stands && !returned)
            faults << u"schema %1 %2"_s.arg(text(window, u"Text13"_s), text(window, u"Text14"_s));
        if (right && !stands)
            faults << u"a right pair left the schema during a pause"_s;
        pairStood |= stands;
        pairReturned |= returned;
        if (!box(window, u"Text15"_s)->isVisible())
            faults << u"banner hidden"_s;
        if (text(window, u"Text15"_s) != (right ? u"ESATTO!!"_s : u"ERRATO!!"_s))
            faults << u"banner "_s + text(window, u"Text15"_s);
        if (text(window, u"Text20"_s) != symbol)
            faults << u"symbol box "_s + text(window, u"Text20"_s);
        if (poolState(window) != u"locked" || !usableSymbols(window).isEmpty())
            faults << u"pool %1, symbols %2"_s.arg(poolState(window), usableSymbols(window));
        // The count is up at once; the percentages follow at the end.
        const QStringList board = right ? QStringList{u"1"_s, u""_s, u""_s, u""_s}
                                        : QStringList{u""_s, u"1"_s, u""_s, u""_s};
        if (scoreBoard(window) != board)
            faults << u"board "_s + scoreBoard(window).join(u'|');
        return true;
    });
    click(window, u"Command1"_s);

    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    QVERIFY(pairStood);
    QCOMPARE(pairReturned, !right);
    QVERIFY(!box(window, u"Text15"_s)->isVisible());
    QCOMPARE(poolState(window), u"unlocked"_s);
    QCOMPARE(usableSymbols(window), u"><="_s);
}

// The pair and the symbol still stand during the pauses of a right answer,
// so an "Ok" clicked then judges them once more.
void tst_Confronto::secondOkInAPauseCountsAgain()
{
    Run run;
    ExerciseWindow *window = open(run);
    QStringList expected = poolTexts(window);
    const QString symbol = trueSymbol(poolValueAt(window, 5), poolValueAt(window, 6));
    clickPool(window, 5);
    clickPool(window, 6);
    click(window, buttonOf(symbol));

    bool clickedAgain = false;
    WhilePausing okAgain([&] {
        click(window, u"Command1"_s);
        clickedAgain = true;
        return false;
    });
    click(window, u"Command1"_s);

    QVERIFY(clickedAgain);
    QCOMPARE(scoreBoard(window), (QStringList{u"2"_s, u""_s, u"100"_s, u"0"_s}));
    expected[4] = expected[5] = QString();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, u"Text13"_s), QString());
    QCOMPARE(text(window, u"Text20"_s), QString());
    QVERIFY(!box(window, u"Text15"_s)->isVisible());
}

QTEST_MAIN(tst_Confronto)
#include "tst_confronto.moc"
