// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What only the comparison exercise has: the symbol buttons, the symbol box,
// and the rule and steps of its "Ok", driven with real clicks.

#include "support/pupil.h"

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kSymbols{u">"_s, u"<"_s, u"="_s};

// The symbols whose buttons take clicks now, top down.
QString usableSymbols(const QWidget *window)
{
    QString usable;
    for (const QString &symbol : kSymbols) {
        if (button(window, symbolButton(symbol))->isEnabled())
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

// What the pupil sees of an answer on its way, a field a line.
QStringList seen(const QWidget *window)
{
    return {
        u"banner "_s + (box(window, kBanner)->isVisible() ? text(window, kBanner) : u"hidden"_s),
        u"schema [%1] [%2] [%3]"_s.arg(text(window, kFirstSlot), text(window, kText20), text(window, kSecondSlot)),
        u"pool "_s + poolTexts(window).join(u'|'),
        u"pool "_s + poolState(window) + u", symbols "_s + usableSymbols(window),
        u"board "_s + scoreBoard(window).join(u'|'),
    };
}

// The kinds of pair the rule tells apart.
const QHash<QString, std::function<bool(int, int)>> &pairKinds()
{
    static const QHash<QString, std::function<bool(int, int)>> kinds{
        {u"first greater"_s, [](int a, int b) { return a > b; }},
        {u"first less"_s, [](int a, int b) { return a < b; }},
        {u"same number"_s, [](int a, int b) { return a == b; }},
        {u"+n then -n"_s, [](int a, int b) { return a > 0 && a == -b; }},
        {u"-n then +n"_s, [](int a, int b) { return a < 0 && a == -b; }},
    };
    return kinds;
}

} // namespace

class tst_Confronto : public QObject
{
    Q_OBJECT
private slots:
    void symbolJudgedAgainstThePair_data();
    void symbolJudgedAgainstThePair();
    void orderOfPickingDecides();
    void aChoiceDisablesTheSymbolButtons();
    void firstPickPauseUnlocksASymbolChosenInIt();
    void ancoraKeepsTheSymbol();
    void stepsOfOkSeenFromThePauses_data();
    void stepsOfOkSeenFromThePauses();

private:
    ExerciseWindow *open(Run &run) { return run.open(Exercise::Confronto); }
};

void tst_Confronto::symbolJudgedAgainstThePair_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("symbol"); // empty: no button clicked
    QTest::addColumn<bool>("right");
    QTest::newRow("first greater, >") << u"first greater"_s << u">"_s << true;
    QTest::newRow("first greater, =") << u"first greater"_s << u"="_s << false;
    QTest::newRow("first less, <") << u"first less"_s << u"<"_s << true;
    QTest::newRow("first less, >") << u"first less"_s << u">"_s << false;
    QTest::newRow("same number, =") << u"same number"_s << u"="_s << true;
    QTest::newRow("same number, <") << u"same number"_s << u"<"_s << false;
    QTest::newRow("+n then -n, >") << u"+n then -n"_s << u">"_s << true;
    QTest::newRow("-n then +n, >") << u"-n then +n"_s << u">"_s << false;
    QTest::newRow("same number, no symbol") << u"same number"_s << QString() << false;
}

// The symbol box against the pair, read from left to right. A right pair is
// used up, a wrong one (no symbol at all among them) goes back where it came
// from; either way the schema and the symbol box are emptied.
void tst_Confronto::symbolJudgedAgainstThePair()
{
    QFETCH(QString, pair);
    QFETCH(QString, symbol);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = open(run);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, pairKinds().value(pair));
    QVERIFY(i);
    const QStringList pool = poolTexts(window);

    clickPool(window, i);
    QVERIFY(poolUnlocked(window));
    clickPool(window, j);
    QCOMPARE(text(window, kFirstSlot), pool[i - 1]);
    QCOMPARE(text(window, kSecondSlot), pool[j - 1]);
    if (!symbol.isEmpty())
        click(window, symbolButton(symbol));
    QCOMPARE(text(window, kText20), symbol);
    click(window, kOk);
    QVERIFY(pausesOver());

    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    QStringList expected = pool;
    if (right)
        expected[i - 1] = expected[j - 1] = QString();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(text(window, kText20), QString());
    QCOMPARE(poolState(window), u"unlocked"_s);
    QCOMPARE(usableSymbols(window), u"><="_s);
    QVERIFY(box(window, kBanner)->isHidden());
}

// "- 3" then "- 40" is ">", "- 40" then "- 3" is "<": the values decide, in
// the order the numbers were picked, not their digits.
void tst_Confronto::orderOfPickingDecides()
{
    Run run;
    ExerciseWindow *window = open(run);
    QVERIFY(window);
    const auto [small, large] = dealUntil(window, [](int a, int b) { return a < 0 && a > -10 && b <= -10; });
    QVERIFY(small);
    const QStringList pool = poolTexts(window);

    clickPool(window, large);
    QVERIFY(poolUnlocked(window));
    clickPool(window, small);
    click(window, symbolButton(u">"_s));
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kWrongFirst);
    QCOMPARE(poolTexts(window), pool);

    clickPool(window, small);
    QVERIFY(poolUnlocked(window));
    clickPool(window, large);
    click(window, symbolButton(u">"_s));
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), (QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s}));
    QStringList usedUp = pool;
    usedUp[small - 1] = usedUp[large - 1] = QString();
    QCOMPARE(poolTexts(window), usedUp);
}

// One symbol a pair: the choice disables all three buttons, so a second
// click changes nothing, until "Ok" judges the pair and frees them.
void tst_Confronto::aChoiceDisablesTheSymbolButtons()
{
    Run run;
    ExerciseWindow *window = open(run);
    QVERIFY(window);
    QCOMPARE(usableSymbols(window), u"><="_s);
    const auto [i, j] = dealUntil(window, [](int a, int b) { return a > b; });
    QVERIFY(i);
    clickPool(window, i);
    QVERIFY(poolUnlocked(window));
    clickPool(window, j);
    QCOMPARE(usableSymbols(window), u"><="_s);

    // Locked for a moment, each keeps its colour: only its caption greys.
    auto fills = [window] {
        QStringList seen;
        for (const QString &symbol : kSymbols) {
            QPushButton *b = button(window, symbolButton(symbol));
            seen << b->grab().toImage().pixelColor(2, b->height() / 2).name();
        }
        return seen;
    };
    const QStringList unlocked = fills();
    click(window, symbolButton(u">"_s));
    QCOMPARE(text(window, kText20), u">"_s);
    QCOMPARE(usableSymbols(window), QString());
    QCOMPARE(fills(), unlocked);
    for (const QString &other : {u"<"_s, u"="_s})
        click(window, symbolButton(other));
    QCOMPARE(text(window, kText20), u">"_s);

    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kRightFirst);
    QCOMPARE(usableSymbols(window), u"><="_s);
    QCOMPARE(text(window, kText20), QString());
}

// The first pick's own unlocking frees a symbol chosen during its pause: the
// symbol stays and another click replaces it. A symbol chosen after that
// pause holds through the second pick until "Ok".
void tst_Confronto::firstPickPauseUnlocksASymbolChosenInIt()
{
    Run run;
    ExerciseWindow *window = open(run);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [](int a, int b) { return a > b; });
    QVERIFY(i);

    QString usableInPause = u"not looked"_s;
    WhilePausing chooser([&] {
        click(window, symbolButton(u"<"_s));
        usableInPause = usableSymbols(window);
        return false;
    });
    clickPool(window, i);
    QVERIFY(poolUnlocked(window));
    QCOMPARE(usableInPause, QString());
    QCOMPARE(usableSymbols(window), u"><="_s);
    QCOMPARE(text(window, kText20), u"<"_s);

    click(window, symbolButton(u">"_s));
    QCOMPARE(text(window, kText20), u">"_s);
    clickPool(window, j);
    QCOMPARE(usableSymbols(window), QString());
    click(window, symbolButton(u"="_s));
    QCOMPARE(text(window, kText20), u">"_s);

    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kRightFirst);
    QCOMPARE(usableSymbols(window), u"><="_s);
}

// "Ancora" leaves the symbol box and the symbol buttons as they are; the
// next first pick frees the buttons and the symbol is judged with the pair.
void tst_Confronto::ancoraKeepsTheSymbol()
{
    Run run;
    ExerciseWindow *window = open(run);
    QVERIFY(window);
    const QStringList pool = poolTexts(window);
    click(window, symbolButton(u"="_s));
    click(window, kAncora);
    QVERIFY(poolTexts(window) != pool);
    QCOMPARE(text(window, kText20), u"="_s);
    QCOMPARE(usableSymbols(window), QString());

    const auto [i, j] = dealUntil(window, [](int a, int b) { return a == b; });
    QVERIFY(i);
    QCOMPARE(text(window, kText20), u"="_s);
    clickPool(window, i);
    QVERIFY(poolUnlocked(window));
    QCOMPARE(usableSymbols(window), u"><="_s);
    QCOMPARE(text(window, kText20), u"="_s);
    clickPool(window, j);
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kRightFirst);
}

void tst_Confronto::stepsOfOkSeenFromThePauses_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

// What the pupil sees, look by look, while the banner is up: the count at
// once, the percentages only at the end; the pool and the symbol buttons
// locked all along; a right pair standing to the end, a wrong one given back
// between the two pauses; the symbol emptied only with the schema, after the
// banner.
void tst_Confronto::stepsOfOkSeenFromThePauses()
{
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = open(run);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [](int a, int b) { return a != b; });
    QVERIFY(i);
    const QStringList pool = poolTexts(window);
    const int a = poolValueAt(window, i);
    const int b = poolValueAt(window, j);
    const QString symbol = right ? trueSymbol(a, b) : falseSymbol(a, b);
    clickPool(window, i);
    QVERIFY(poolUnlocked(window));
    clickPool(window, j);
    click(window, symbolButton(symbol));

    QList<QStringList> phases;
    WhilePausing look([&] {
        const QStringList now = seen(window);
        if (phases.isEmpty() || phases.last() != now)
            phases << now;
        return true;
    });
    click(window, kOk);
    QVERIFY(pausesOver());

    QStringList standing = pool;
    standing[i - 1] = standing[j - 1] = QString();
    const QString banner = u"banner "_s + (right ? u"ESATTO!!"_s : u"ERRATO!!"_s);
    const QString counted = u"board "_s + (right ? u"1|||"_s : u"|1||"_s);
    const QString locked = u"pool locked, symbols "_s;
    QList<QStringList> expected{
        {banner, u"schema [%1] [%2] [%3]"_s.arg(pool[i - 1], symbol, pool[j - 1]), u"pool "_s + standing.join(u'|'),
         locked, counted},
    };
    if (!right)
        expected << QStringList{banner, u"schema [] [%1] []"_s.arg(symbol), u"pool "_s + pool.join(u'|'), locked, counted};
    QCOMPARE(phases, expected);

    QCOMPARE(seen(window), (QStringList{u"banner hidden"_s, u"schema [] [] []"_s,
                                        u"pool "_s + (right ? standing : pool).join(u'|'),
                                        u"pool unlocked, symbols ><="_s,
                                        u"board "_s + (right ? kRightFirst : kWrongFirst).join(u'|')}));
}

QTEST_MAIN(tst_Confronto)
#include "tst_confronto.moc"
