// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a blind pupil at the keyboard meets besides the texts: where the
// focus goes after each step (a pick, the second pick, a symbol, Shift+Tab
// from the answer box), what the controls tell of the pair and when, and
// that a pupil with the mouse alone meets none of the focus moves. What
// reaches a screen reader over AT-SPI, and what Orca says of it, is tested
// beside the program in tests/a11y/.

#include "support/pupil.h"

#include "kit/focus_mark.h"
#include "kit/pool_box.h"

#include <QAccessible>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

QString focusedName()
{
    return focused() ? focused()->objectName() : u"(nothing)"_s;
}

// The pool boxes in the order Tab reaches them, round the window's focus
// chain from box 1.
QList<PoolBox *> poolInFocusOrder(const QWidget *window)
{
    auto *start = qobject_cast<PoolBox *>(control(window, poolName(1)));
    QList<PoolBox *> order{start};
    for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if (auto *box = qobject_cast<PoolBox *>(w))
            order << box;
    }
    return order;
}

// The first box after `box` in that order, round the row, that holds a number.
PoolBox *nextNumberAfter(const QWidget *window, const PoolBox *box)
{
    const QList<PoolBox *> order = poolInFocusOrder(window);
    const qsizetype at = order.indexOf(box);
    for (qsizetype i = 1; i < order.size(); ++i) {
        PoolBox *next = order[(at + i) % order.size()];
        if (!next->text().isEmpty())
            return next;
    }
    return nullptr;
}

// A box with a number that the box after it, in that order, does not
// hold: the next number after it lies further on.
PoolBox *boxBeforeAGap(const QWidget *window)
{
    const QList<PoolBox *> order = poolInFocusOrder(window);
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (!order[i]->text().isEmpty() && order[(i + 1) % order.size()]->text().isEmpty())
            return order[i];
    }
    return nullptr;
}

// The first two boxes that hold a number.
std::pair<int, int> twoNumbers(const QWidget *window)
{
    QList<int> found;
    for (int k = 1; k <= ExerciseWindow::kPoolSize && found.size() < 2; ++k) {
        if (poolValueAt(window, k))
            found << k;
    }
    return found.size() == 2 ? std::pair{found[0], found[1]} : std::pair{0, 0};
}

// Whether any control of `window` shows the focus mark, or any pool box
// has the focus (its frame then shows it, mark or no mark).
bool focusShown(const QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (focus_mark::shown(w) || (qobject_cast<PoolBox *>(w) && w->hasFocus()))
            return true;
    }
    return false;
}

// How the pair reads between the numbers in each exercise.
QString joiner(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Somma:
        return u"più"_s;
    case Exercise::Differenza:
        return u"meno"_s;
    default:
        return u"e"_s;
    }
}

QString symbolWords(const QString &symbol)
{
    return symbol == u">"_s ? u"maggiore di"_s : symbol == u"<"_s ? u"minore di"_s : u"uguale a"_s;
}

QString description(const QWidget *window, const QString &name)
{
    return QAccessible::queryAccessibleInterface(control(window, name))->text(QAccessible::Description);
}

// Each control that gets the focus while it exists, with the description
// assistive technology reads of it at that moment, when it is told of the
// focus.
class FocusLog : public QObject
{
public:
    FocusLog() { qApp->installEventFilter(this); }
    ~FocusLog() override { qApp->removeEventFilter(this); }

    QStringList told;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
            told << watched->objectName() + u": "_s + (iface ? iface->text(QAccessible::Description) : QString());
        }
        return false;
    }
};

ExerciseWindow *openFocused(Run &run, Exercise exercise)
{
    ExerciseWindow *window = run.open(exercise);
    if (window && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

} // namespace

class tst_ByEar : public QObject
{
    Q_OBJECT
private slots:
    void theFocusGoesWhereTheNextStepIs_data();
    void theFocusGoesWhereTheNextStepIs();
    void aMousePupilMeetsNoFocusMove_data();
    void aMousePupilMeetsNoFocusMove();
    void shiftTabLeadsBackToThePool_data();
    void shiftTabLeadsBackToThePool();
    void thePairIsToldBeforeTheFocusArrives_data();
    void thePairIsToldBeforeTheFocusArrives();
    void theKeysFollowTheInstructions();
};

void tst_ByEar::theFocusGoesWhereTheNextStepIs_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("afterPair");
    QTest::newRow("concordi") << Exercise::Concordi << kOk;
    // Its pool is taken from right to left.
    QTest::newRow("discordi") << Exercise::Discordi << kOk;
    QTest::newRow("Confronto") << Exercise::Confronto << u"Command4"_s;
}

// After a keyboard pick the focus is nowhere while the pool is locked, so
// Space pressed again meanwhile does nothing; then on the next box that
// holds a number, past an emptied one; after the second pick on "Ok" or on
// the first symbol; after a symbol on "Ok".
void tst_ByEar::theFocusGoesWhereTheNextStepIs()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, afterPair);
    Run run;
    ExerciseWindow *window = openFocused(run, exercise);
    QVERIFY(window);
    // A right pair leaves two boxes empty until "Ancora".
    QVERIFY(answerPair(window, exercise, true));
    PoolBox *first = boxBeforeAGap(window);
    QVERIFY(first);
    PoolBox *expected = nextNumberAfter(window, first);
    QVERIFY(expected);

    QVERIFY(tabTo(window, first->objectName()));
    const QString number = first->text();
    QStringList focusDuring;
    QStringList before;
    QStringList after;
    {
        WhilePausing look([&] {
            focusDuring << focusedName();
            if (before.isEmpty()) {
                // Space again, to whatever the keyboard now types into.
                before = everything(window);
                QTest::keyClick(focused() ? focused() : window, Qt::Key_Space);
                after = everything(window);
            }
            return true;
        });
        press(Qt::Key_Space);
        QVERIFY(pausesOver());
    }
    QVERIFY(!before.isEmpty());
    QCOMPARE(after, before);
    QCOMPARE(focusDuring, QStringList(focusDuring.size(), u"(nothing)"_s));
    QCOMPARE(text(window, kFirstSlot), number);
    QCOMPARE(focusedName(), expected->objectName());

    const QString secondNumber = expected->text();
    press(Qt::Key_Space);
    QCOMPARE(focusedName(), afterPair);
    QCOMPARE(text(window, kSecondSlot), secondNumber);

    if (exercise == Exercise::Confronto) {
        const QString symbol = trueSymbol(*window->round().first(), *window->round().second());
        QVERIFY(tabTo(window, symbolButton(symbol)));
        press(Qt::Key_Space);
        QCOMPARE(focusedName(), kOk);
        QCOMPARE(text(window, kText20), symbol);
    }
    press(Qt::Key_Space);
    QVERIFY(pausesOver());
    QVERIFY(window->round().score().right + window->round().score().wrong == 2);
    QCOMPARE(focusedName(), kOk);
}

void tst_ByEar::aMousePupilMeetsNoFocusMove_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : todaysExercises())
        QTest::newRow(qPrintable(nameOf(e))) << e;
}

// With the mouse alone the window shows no focus mark and no pool box with
// the focus at any step, as before the keyboard's focus moves: after each
// pick and its pause, the symbol, and "Ok", twice.
void tst_ByEar::aMousePupilMeetsNoFocusMove()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = openFocused(run, exercise);
    QVERIFY(window);
    bool shownDuring = false;
    WhilePausing look([&] {
        shownDuring = shownDuring || focusShown(window);
        return true;
    });
    for (int answer = 0; answer < 2; ++answer) {
        const auto [i, j] = twoNumbers(window);
        QVERIFY(i);
        for (int k : {i, j}) {
            clickPool(window, k);
            QVERIFY(pausesOver());
            QVERIFY(!focusShown(window));
        }
        if (exercise == Exercise::Confronto) {
            click(window, symbolButton(u">"_s));
            QVERIFY(!focusShown(window));
        }
        click(window, kOk);
        QVERIFY(pausesOver());
        QVERIFY(!focusShown(window));
    }
    QVERIFY(!shownDuring);
    QVERIFY(look.looks() > 0);
}

void tst_ByEar::shiftTabLeadsBackToThePool_data()
{
    QTest::addColumn<Exercise>("exercise");
    // Where Shift+Tab leads from the answer box in the window's own order.
    QTest::addColumn<QString>("before");
    QTest::newRow("Somma") << Exercise::Somma << kMenu;
    QTest::newRow("Differenza") << Exercise::Differenza << kAncora;
}

// Every pick puts the focus into the answer box. Shift+Tab from there leads
// to the next number in the pool while the schema waits for its second
// one; with no number or a whole pair, a kept one too, it keeps the
// window's order, which reaches "Menu".
void tst_ByEar::shiftTabLeadsBackToThePool()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, before);
    Run run;
    ExerciseWindow *window = openFocused(run, exercise);
    QVERIFY(window);

    QVERIFY(tabTo(window, kText20));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), before);

    QVERIFY(tabTo(window, poolName(5)));
    press(Qt::Key_Space);
    QCOMPARE(focusedName(), kText20);
    QVERIFY(pausesOver());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), poolName(6));

    press(Qt::Key_Space);
    QCOMPARE(focusedName(), kText20);
    QVERIFY(window->round().pairInSchema());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), before);

    // A wrong answer keeps the pair, with the pool open again. The focus
    // stays on "Ok", where nothing cuts the outcome short; Tab leads back
    // into the answer, all of it selected to be typed over.
    QVERIFY(tabTo(window, kText20));
    type(u"1000"_s);
    QVERIFY(tabTo(window, kOk));
    press(Qt::Key_Space);
    QVERIFY(pausesOver());
    QCOMPARE(focusedName(), kOk);
    QVERIFY(window->round().pairInSchema());
    QCOMPARE(enabledPoolBoxes(window), ExerciseWindow::kPoolSize);
    QVERIFY(tabTo(window, kText20));
    QCOMPARE(box(window, kText20)->selectedText(), u"1000"_s);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), before);
}

void tst_ByEar::thePairIsToldBeforeTheFocusArrives_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    // The control that the focus reaches after the second pick, and the
    // others that tell the pair.
    QTest::addColumn<QString>("next");
    QTest::addColumn<QStringList>("alsoTelling");
    QTest::newRow("concordi") << Exercise::Concordi << true << kOk << QStringList{};
    QTest::newRow("concordi, wrong") << Exercise::Concordi << false << kOk << QStringList{};
    QTest::newRow("discordi") << Exercise::Discordi << true << kOk << QStringList{};
    QTest::newRow("Confronto") << Exercise::Confronto << true << u"Command4"_s
                               << QStringList{u"Command5"_s, u"Command6"_s};
    QTest::newRow("Somma") << Exercise::Somma << true << kText20 << QStringList{kOk};
    QTest::newRow("Somma, wrong") << Exercise::Somma << false << kText20 << QStringList{kOk};
    QTest::newRow("Differenza") << Exercise::Differenza << true << kText20 << QStringList{kOk};
}

// The pair is the description of the control the focus goes to after the
// second pick, already when the focus gets there, and of the others that
// need it; in Confronto "Ok" tells it with the symbol chosen. A pair that
// leaves the schema takes it along; one kept for another try keeps it
// until a new pick starts a new pair.
void tst_ByEar::thePairIsToldBeforeTheFocusArrives()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    QFETCH(QString, next);
    QFETCH(QStringList, alsoTelling);
    Run run;
    ExerciseWindow *window = openFocused(run, exercise);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [&](int a, int b) {
        return !judgesSigns(exercise) || (((a > 0) == (b > 0)) == ((exercise == Exercise::Concordi) == right));
    });
    QVERIFY(i);
    FocusLog focusLog;
    QVERIFY(tabTo(window, poolName(i)));
    press(Qt::Key_Space);
    QVERIFY(pausesOver());
    for (const QString &name : alsoTelling + QStringList{next})
        QCOMPARE(description(window, name), QString());
    QVERIFY(tabTo(window, poolName(j)));
    focusLog.told.clear();
    press(Qt::Key_Space);

    const int a = poolValue(text(window, kFirstSlot)).value_or(0);
    const int b = poolValue(text(window, kSecondSlot)).value_or(0);
    const QString pair = spoken(text(window, kFirstSlot)) + u' ' + joiner(exercise) + u' '
                         + spoken(text(window, kSecondSlot));
    QCOMPARE(focusedName(), next);
    QCOMPARE(focusLog.told.value(0), next + u": "_s + pair);
    for (const QString &name : alsoTelling)
        QCOMPARE(description(window, name), pair);

    QStringList telling = alsoTelling + QStringList{next};
    if (exercise == Exercise::Confronto) {
        const QString symbol = trueSymbol(a, b);
        QVERIFY(tabTo(window, symbolButton(symbol)));
        focusLog.told.clear();
        press(Qt::Key_Space);
        QCOMPARE(focusLog.told.value(0), kOk + u": "_s + spoken(text(window, kFirstSlot)) + u' ' + symbolWords(symbol)
                                         + u' ' + spoken(text(window, kSecondSlot)));
        // The symbols, which the focus has left, say nothing new.
        for (const QString &name : telling)
            QCOMPARE(description(window, name), pair);
        telling << kOk;
    }
    if (hasAnswerBox(exercise))
        type(QString::number(result(exercise, a, b) + (right ? 0 : 1)));
    QVERIFY(tabTo(window, kOk));
    press(Qt::Key_Space);
    QVERIFY(pausesOver());
    const bool kept = !right && hasAnswerBox(exercise);
    for (const QString &name : telling)
        QCOMPARE(description(window, name), kept ? pair : QString());

    if (kept) {
        // A new first pick gives the kept pair back: no whole pair is left.
        int other = 1;
        while (other == i || other == j)
            ++other;
        QVERIFY(tabTo(window, poolName(other)));
        press(Qt::Key_Space);
        QVERIFY(pausesOver());
        for (const QString &name : telling)
            QCOMPARE(description(window, name), QString());
    }
}

// The window reads out its instructions as they are shown, then the keys.
void tst_ByEar::theKeysFollowTheInstructions()
{
    Run run;
    for (Exercise exercise : todaysExercises()) {
        ExerciseWindow *window = run.open(exercise);
        QVERIFY(window);
        const QString shown = qobject_cast<QLabel *>(control(window, u"Label5"_s))->text();
        const QString told = QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description);
        QVERIFY2(told.startsWith(shown + u' '), qPrintable(told));
        const QString keys = told.mid(shown.size() + 1);
        QVERIFY2(keys.contains(u"Tab"_s) && keys.contains(u"barra spaziatrice"_s), qPrintable(keys));
        QVERIFY(!shown.contains(u"tastiera"_s));
        run.backToMenu(window);
    }
}

QTEST_MAIN(tst_ByEar)
#include "tst_by_ear.moc"
