// One run of the program played through as a pupil would: every exercise
// opened from the start menu, answered right and wrong, left and opened
// again; each window keeps its own score board all along.

#include "support/pupil.h"

#include <QApplication>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr Exercise kAll[] = {Exercise::Concordi, Exercise::Discordi, Exercise::Confronto, Exercise::Somma,
                             Exercise::Differenza};
const char *const kNames[] = {"concordi", "discordi", "Confronto", "Somma", "Differenza"};

using Boards = QMap<Exercise, QStringList>;

// Every window's board on one line, so that a count showing up in the
// wrong window is plain to see.
QString describe(const std::function<QStringList(Exercise)> &boardOf)
{
    QStringList lines;
    for (Exercise e : kAll)
        lines << u"%1: %2"_s.arg(QLatin1String(kNames[static_cast<int>(e)]), boardOf(e).join(u'|'));
    return lines.join(u"; "_s);
}

QString shown(Run &run)
{
    return describe([&run](Exercise e) {
        const ExerciseWindow *window = run.windows.exercise(e);
        return window ? scoreBoard(window) : QStringList{u"not opened"_s};
    });
}

QString expected(const Boards &boards)
{
    return describe([&boards](Exercise e) { return boards.value(e, QStringList{u"not opened"_s}); });
}

int slotValue(const QWidget *window, const QString &slot)
{
    return poolValue(text(window, slot)).value_or(0);
}

// The answer that the schema of a window asks for; `right` false gives one
// that is wrong.
QString answerFor(Exercise exercise, const QWidget *window, bool right)
{
    const int a = slotValue(window, u"Text13"_s);
    const int b = slotValue(window, u"Text14"_s);
    const int v = exercise == Exercise::Somma ? a + b : a - b;
    return QString::number(right ? v : v + 1);
}

QString symbolFor(int a, int b, bool right)
{
    const QString symbol = a > b ? u">"_s : a < b ? u"<"_s : u"="_s;
    if (right)
        return symbol;
    return symbol == u"=" ? u"<"_s : u"="_s;
}

// Types over whatever the answer box holds; the box has the focus.
void typeOver(const QString &answer)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    type(answer);
}

// One answer to a new pair, right or wrong as asked; false when no pool
// brought a pair that serves.
bool answerAPair(ExerciseWindow *window, Exercise exercise, bool right)
{
    std::function<bool(int, int)> wanted = [](int a, int b) { return a != b; };
    if (exercise == Exercise::Concordi || exercise == Exercise::Discordi) {
        const bool sameSign = (exercise == Exercise::Concordi) == right;
        wanted = [sameSign](int a, int b) { return ((a > 0) == (b > 0)) == sameSign; };
    }
    const auto [i, j] = dealUntil(window, wanted);
    if (!i)
        return false;
    const int a = *poolValue(text(window, poolName(i)));
    const int b = *poolValue(text(window, poolName(j)));
    clickPool(window, i);
    clickPool(window, j);
    if (exercise == Exercise::Confronto) {
        const QString symbol = symbolFor(a, b, right);
        click(window, symbol == u">" ? u"Command4"_s : symbol == u"<" ? u"Command5"_s : u"Command6"_s);
    }
    if (exercise == Exercise::Somma || exercise == Exercise::Differenza)
        typeOver(answerFor(exercise, window, right));
    click(window, u"Command1"_s);
    return true;
}

} // namespace

class tst_Session : public QObject
{
    Q_OBJECT
private slots:
    void aWholeSession();
};

void tst_Session::aWholeSession()
{
    Run run;
    Boards boards;
    auto open = [&run](Exercise e) {
        ExerciseWindow *window = run.open(e);
        return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
    };

    ExerciseWindow *concordi = open(Exercise::Concordi);
    QVERIFY(concordi);
    QVERIFY(answerAPair(concordi, Exercise::Concordi, true));
    QVERIFY(answerAPair(concordi, Exercise::Concordi, false));
    boards[Exercise::Concordi] = QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(concordi);

    ExerciseWindow *discordi = open(Exercise::Discordi);
    QVERIFY(discordi);
    QVERIFY(answerAPair(discordi, Exercise::Discordi, false));
    QVERIFY(answerAPair(discordi, Exercise::Discordi, false));
    QVERIFY(answerAPair(discordi, Exercise::Discordi, true));
    boards[Exercise::Discordi] = QStringList{u"1"_s, u"2"_s, u"33"_s, u"67"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(discordi);

    ExerciseWindow *confronto = open(Exercise::Confronto);
    QVERIFY(confronto);
    QVERIFY(answerAPair(confronto, Exercise::Confronto, true));
    QVERIFY(answerAPair(confronto, Exercise::Confronto, false));
    boards[Exercise::Confronto] = QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(confronto);

    // A wrong sum corrected at once, then "Ok" on the empty schema.
    ExerciseWindow *somma = open(Exercise::Somma);
    QVERIFY(somma);
    QVERIFY(answerAPair(somma, Exercise::Somma, true));
    QVERIFY(answerAPair(somma, Exercise::Somma, false));
    click(somma, u"Text20"_s);
    typeOver(answerFor(Exercise::Somma, somma, true));
    click(somma, u"Command1"_s);
    click(somma, u"Command1"_s);
    boards[Exercise::Somma] = QStringList{u"3"_s, u"1"_s, u"75"_s, u"25"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(somma);

    // A wrong difference left standing on the way to the menu.
    ExerciseWindow *differenza = open(Exercise::Differenza);
    QVERIFY(differenza);
    QVERIFY(answerAPair(differenza, Exercise::Differenza, false));
    const QStringList leftStanding{text(differenza, u"Text13"_s), text(differenza, u"Text14"_s),
                                   text(differenza, u"Text20"_s)};
    boards[Exercise::Differenza] = QStringList{u""_s, u"1"_s, u"0"_s, u"100"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(differenza);

    QCOMPARE(open(Exercise::Concordi), concordi);
    QCOMPARE(shown(run), expected(boards));
    QVERIFY(answerAPair(concordi, Exercise::Concordi, true));
    boards[Exercise::Concordi] = QStringList{u"2"_s, u"1"_s, u"66"_s, u"34"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(concordi);

    QCOMPARE(open(Exercise::Differenza), differenza);
    QCOMPARE((QStringList{text(differenza, u"Text13"_s), text(differenza, u"Text14"_s),
                          text(differenza, u"Text20"_s)}),
             leftStanding);
    click(differenza, u"Text20"_s);
    typeOver(answerFor(Exercise::Differenza, differenza, true));
    click(differenza, u"Command1"_s);
    QVERIFY(answerAPair(differenza, Exercise::Differenza, false));
    boards[Exercise::Differenza] = QStringList{u"1"_s, u"2"_s, u"33"_s, u"67"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(differenza);

    QCOMPARE(open(Exercise::Confronto), confronto);
    run.backToMenu(confronto);

    QVERIFY(run.menu().isVisible());
    for (Exercise e : kAll)
        QVERIFY(run.windows.exercise(e)->isHidden());
    QCOMPARE(shown(run), expected(boards));
}

QTEST_MAIN(tst_Session)
#include "tst_session.moc"
