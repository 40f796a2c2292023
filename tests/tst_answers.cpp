// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What Somma, Differenza, Prodotto and Quoziente have: the answer box. The focus and the
// selection it gets on each pick and judgement, the reading and judging of
// what the pupil types, and what a wrong answer and the pauses of "Ok" leave
// behind.

#include "support/pupil.h"

#include "numeri_facts.h"

#include <QApplication>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kWrongThenRight{u"1"_s, u"1"_s, u"50"_s, u"50"_s};

// The forms in which a pupil may type the value v.
enum class Form { Plain, PlusSign, Blanks, SignApart, PointZero, CommaZero, CommaFive, LettersAfter, Negated, OffByOne };

QString typed(Form form, int v)
{
    const QString digits = QString::number(v);
    switch (form) {
    case Form::Plain: return digits;
    case Form::PlusSign: return u"+"_s + digits;
    case Form::Blanks: return u" "_s + digits + u" "_s;
    case Form::SignApart: return u"- "_s + QString::number(-v);
    case Form::PointZero: return digits + u".0"_s;
    case Form::CommaZero: return digits + u",0"_s;
    case Form::CommaFive: return digits + u",5"_s;
    case Form::LettersAfter: return digits + u"abc"_s;
    case Form::Negated: return QString::number(-v);
    case Form::OffByOne: return QString::number(v + 1);
    }
    return QString();
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : u"(none)"_s;
}

// Opens the exercise from the start menu and waits until it takes the
// keyboard; nullptr if it never does.
ExerciseWindow *openActive(Run &run, Exercise exercise)
{
    ExerciseWindow *window = run.open(exercise);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// The exercises with an answer box; Quoziente only where the pair picked
// divides, since a pair that does not goes back to the pool.
void answerExercises(bool anyPair)
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : {Exercise::Somma, Exercise::Differenza, Exercise::Prodotto, Exercise::Quoziente}) {
        if (e != Exercise::Quoziente || !anyPair)
            QTest::addRow("%s", qPrintable(nameOf(e))) << e;
    }
}

} // namespace

class tst_Answers : public QObject
{
    Q_OBJECT
private slots:
    void eachPickSelectsTheAnswer_data() { answerExercises(false); }
    void eachPickSelectsTheAnswer();
    void typedAnswerJudged_data();
    void typedAnswerJudged();
    void orderOfPicking_data();
    void orderOfPicking();
    void blankAnswerIsNeverRight_data();
    void blankAnswerIsNeverRight();
    void wrongAnswerStaysForACorrection_data() { answerExercises(true); }
    void wrongAnswerStaysForACorrection();
    void newPairAfterAWrongAnswer_data() { answerExercises(true); }
    void newPairAfterAWrongAnswer();
    void typingDuringThePauses_data();
    void typingDuringThePauses();
};

// Each pick puts the focus into the answer box with all its text selected,
// so what the pupil types next replaces the old answer. A click on the
// locked pool picks nothing and moves no focus.
void tst_Answers::eachPickSelectsTheAnswer()
{
    QFETCH(Exercise, exercise);
    Run run(offeringEvery());
    ExerciseWindow *window = openActive(run, exercise);
    QVERIFY(window);
    QLineEdit *answer = box(window, kText20);
    retype(window, u"12"_s);

    click(window, kAncora);
    QCOMPARE(focusName(), kAncora);
    clickPool(window, 1);
    QVERIFY(poolUnlocked(window));
    QCOMPARE(focusName(), kText20);
    QCOMPARE(answer->selectedText(), u"12"_s);
    type(u"7"_s);
    QCOMPARE(answer->text(), u"7"_s);

    click(window, kAncora);
    clickPool(window, 2);
    QCOMPARE(focusName(), kText20);
    QCOMPARE(answer->selectedText(), u"7"_s);
    type(u"-3"_s);
    QCOMPARE(answer->text(), u"-3"_s);

    const QString first = text(window, kFirstSlot);
    const QString second = text(window, kSecondSlot);
    click(window, kAncora);
    QCOMPARE(enabledPoolBoxes(window), 0);
    clickPool(window, 3);
    QCOMPARE(focusName(), kAncora);
    QCOMPARE(text(window, kFirstSlot), first);
    QCOMPARE(text(window, kSecondSlot), second);
    QCOMPARE(answer->text(), u"-3"_s);
}

void tst_Answers::typedAnswerJudged_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("positive"); // the sign of the result the pair gives
    QTest::addColumn<Form>("form");
    QTest::addColumn<bool>("right");
    struct Row { Exercise exercise; bool positive; Form form; bool right; const char *example; };
    const Row rows[] = {
        {Exercise::Somma, true, Form::Plain, true, "3"},
        {Exercise::Somma, true, Form::PlusSign, true, "+3"},
        {Exercise::Somma, true, Form::Blanks, true, " 3 "},
        {Exercise::Somma, true, Form::PointZero, true, "3.0"},
        {Exercise::Somma, true, Form::CommaZero, true, "3,0"},
        {Exercise::Somma, true, Form::LettersAfter, true, "3abc"},
        {Exercise::Somma, true, Form::Negated, false, "-3 for 3"},
        {Exercise::Differenza, false, Form::Plain, true, "-8"},
        {Exercise::Differenza, false, Form::SignApart, true, "- 8"},
        {Exercise::Differenza, false, Form::Blanks, true, " -8 "},
        {Exercise::Differenza, false, Form::CommaFive, true, "-8,5"},
        {Exercise::Differenza, false, Form::Negated, false, "8 for -8"},
        {Exercise::Differenza, true, Form::OffByOne, false, "9 for 8"},
        {Exercise::Prodotto, true, Form::Plain, true, "24"},
        {Exercise::Prodotto, true, Form::PointZero, true, "24.0"},
        {Exercise::Prodotto, false, Form::SignApart, true, "- 24"},
        {Exercise::Prodotto, false, Form::Negated, false, "24 for -24"},
        {Exercise::Quoziente, false, Form::Plain, true, "-6"},
        {Exercise::Quoziente, false, Form::CommaFive, true, "-6,5 reads -6"},
        {Exercise::Quoziente, true, Form::Negated, false, "-6 for 6"},
        {Exercise::Quoziente, true, Form::OffByOne, false, "7 for 6"},
    };
    for (const Row &row : rows)
        QTest::addRow("%s, %s", qPrintable(nameOf(row.exercise)), row.example)
            << row.exercise << row.positive << row.form << row.right;
}

// What the pupil types, read as a number, against the schema's result. A
// right answer empties the schema and the box; a wrong one leaves both.
void tst_Answers::typedAnswerJudged()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, positive);
    QFETCH(Form, form);
    QFETCH(bool, right);
    Run run(offeringEvery());
    ExerciseWindow *window = openActive(run, exercise);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [=](int a, int b) {
        if (exercise == Exercise::Quoziente && !rules::dividesExactly(a, b))
            return false;
        const int v = result(exercise, a, b);
        return positive ? v > 0 : v < 0;
    });
    QVERIFY(i);
    const QStringList pool = poolTexts(window);
    const QString answer = typed(form, result(exercise, poolValueAt(window, i), poolValueAt(window, j)));

    clickPool(window, i);
    QVERIFY(poolUnlocked(window));
    clickPool(window, j);
    type(answer);
    QCOMPARE(text(window, kText20), answer);
    click(window, kOk);
    QVERIFY(pausesOver());

    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    QCOMPARE(text(window, kFirstSlot), right ? QString() : pool[i - 1]);
    QCOMPARE(text(window, kSecondSlot), right ? QString() : pool[j - 1]);
    QCOMPARE(text(window, kText20), right ? QString() : answer);
}

void tst_Answers::orderOfPicking_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("right");
    QTest::newRow("Somma, reversed") << Exercise::Somma << true << true;
    QTest::newRow("Differenza, in order") << Exercise::Differenza << false << true;
    QTest::newRow("Differenza, reversed") << Exercise::Differenza << true << false;
    QTest::newRow("Prodotto, reversed") << Exercise::Prodotto << true << true;
}

// The same two boxes and the same typed answer, first box minus second box
// ("- 5" then "+ 3" is -8): only the order of the clicks differs, and only
// the difference minds it.
void tst_Answers::orderOfPicking()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, reversed);
    QFETCH(bool, right);
    Run run(offeringEvery());
    ExerciseWindow *window = openActive(run, exercise);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [](int a, int b) { return a < 0 && b > 0; });
    QVERIFY(i);
    const QString answer = QString::number(result(exercise, poolValueAt(window, i), poolValueAt(window, j)));
    clickPool(window, reversed ? j : i);
    QVERIFY(poolUnlocked(window));
    clickPool(window, reversed ? i : j);
    type(answer);
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
}

void tst_Answers::blankAnswerIsNeverRight_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    for (Exercise e : {Exercise::Somma, Exercise::Differenza}) {
        QTest::addRow("%s, empty", qPrintable(nameOf(e))) << e << QString() << false;
        QTest::addRow("%s, blanks", qPrintable(nameOf(e))) << e << u"   "_s << false;
        QTest::addRow("%s, 0", qPrintable(nameOf(e))) << e << u"0"_s << true;
        QTest::addRow("%s, no digit reads 0", qPrintable(nameOf(e))) << e << u"abc"_s << true;
    }
}

// A pair whose result is 0 ("+ 12" and "- 12" in Somma, "+ 12" twice in
// Differenza): an answer box left blank is no answer, one that reads 0 is.
void tst_Answers::blankAnswerIsNeverRight()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    Run run(offeringEvery());
    ExerciseWindow *window = openActive(run, exercise);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [=](int a, int b) { return result(exercise, a, b) == 0; });
    QVERIFY(i);
    clickPool(window, i);
    QVERIFY(poolUnlocked(window));
    clickPool(window, j);
    if (!answer.isEmpty())
        type(answer);
    QCOMPARE(text(window, kText20), answer);
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    QCOMPARE(text(window, kText20), right ? QString() : answer);
}

// A wrong answer keeps the pair and the answer, with the focus back in the
// box and the answer selected: the correction is typed straight over it,
// and the same pair is judged again. One wrong and one right for one pair.
void tst_Answers::wrongAnswerStaysForACorrection()
{
    QFETCH(Exercise, exercise);
    Run run(offeringEvery());
    ExerciseWindow *window = openActive(run, exercise);
    QVERIFY(window);
    const QStringList pool = poolTexts(window);
    const int v = result(exercise, poolValueAt(window, 3), poolValueAt(window, 10));
    const QString wrong = QString::number(v - 1);
    clickPool(window, 3);
    QVERIFY(poolUnlocked(window));
    clickPool(window, 10);
    type(wrong);
    click(window, kOk);
    QVERIFY(pausesOver());

    QCOMPARE(scoreBoard(window), kWrongFirst);
    QCOMPARE(text(window, kFirstSlot), pool[2]);
    QCOMPARE(text(window, kSecondSlot), pool[9]);
    QCOMPARE(text(window, kText20), wrong);
    QCOMPARE(focusName(), kText20);
    QCOMPARE(box(window, kText20)->selectedText(), wrong);
    QCOMPARE(enabledPoolBoxes(window), 12);

    type(QString::number(v));
    QCOMPARE(text(window, kText20), QString::number(v));
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kWrongThenRight);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(text(window, kText20), QString());
    QStringList usedUp = pool;
    usedUp[2] = usedUp[9] = QString();
    QCOMPARE(poolTexts(window), usedUp);
}

// After a wrong answer the pupil starts a new pair instead: the first pick
// gives the kept pair back to its boxes, so no number is lost, and selects
// the old answer, so the new one replaces it instead of running on from it.
void tst_Answers::newPairAfterAWrongAnswer()
{
    QFETCH(Exercise, exercise);
    Run run(offeringEvery());
    ExerciseWindow *window = openActive(run, exercise);
    QVERIFY(window);
    const QStringList pool = poolTexts(window);
    const QString wrong = QString::number(result(exercise, poolValueAt(window, 1), poolValueAt(window, 2)) + 1);
    clickPool(window, 1);
    QVERIFY(poolUnlocked(window));
    clickPool(window, 2);
    type(wrong);
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kWrongFirst);

    clickPool(window, 11);
    QVERIFY(poolUnlocked(window));
    QStringList expected = pool;
    expected[10].clear();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, kFirstSlot), pool[10]);
    QCOMPARE(text(window, kSecondSlot), QString());
    QCOMPARE(focusName(), kText20);
    QCOMPARE(box(window, kText20)->selectedText(), wrong);

    clickPool(window, 12);
    expected[11].clear();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, kSecondSlot), pool[11]);
    const QString v = QString::number(result(exercise, *poolValue(pool[10]), *poolValue(pool[11])));
    type(v);
    QCOMPARE(text(window, kText20), v);
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kWrongThenRight);
    QCOMPARE(poolTexts(window), expected);
}

void tst_Answers::typingDuringThePauses_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    for (Exercise e : {Exercise::Somma, Exercise::Differenza, Exercise::Prodotto, Exercise::Quoziente}) {
        QTest::addRow("%s, right", qPrintable(nameOf(e))) << e << true;
        QTest::addRow("%s, wrong", qPrintable(nameOf(e))) << e << false;
    }
}

// The judgement selects the answer it judged, and the box takes typing all
// through the pauses while the pool stays locked: the first keys typed
// replace the answer, the next ones, in the second pause, run on. A right
// answer empties the box of it all; after a wrong one it stays, selected
// for the next try.
void tst_Answers::typingDuringThePauses()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    Run run(offeringEvery());
    ExerciseWindow *window = openActive(run, exercise);
    QVERIFY(window);
    const Pair pair = preparePair(window, exercise, right);
    QVERIFY(pair);

    QStringList typedInPauses;
    QList<int> enabledPoolBoxesThen;
    qint64 okAt = 0;
    WhilePausing pupilTypes([&] {
        // Looks run only while a pause runs; the second pause begins one
        // pause after "Ok".
        const bool second = typedInPauses.size() == 1 && elapsedMs() - okAt > facts::kPauseMs * 3 / 2;
        if (typedInPauses.isEmpty() || second) {
            type(typedInPauses.isEmpty() ? u"77"_s : u"8"_s);
            typedInPauses << text(window, kText20);
            enabledPoolBoxesThen << enabledPoolBoxes(window);
        }
        return typedInPauses.size() < 2;
    });
    okAt = elapsedMs();
    click(window, kOk);
    QVERIFY(pausesOver());

    QCOMPARE(typedInPauses, (QStringList{u"77"_s, u"778"_s}));
    QCOMPARE(enabledPoolBoxesThen, (QList<int>{0, 0}));
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    QCOMPARE(text(window, kText20), right ? QString() : u"778"_s);
    QCOMPARE(focusName(), kText20);
    QCOMPARE(box(window, kText20)->selectedText(), right ? QString() : u"778"_s);
}

QTEST_MAIN(tst_Answers)
#include "tst_answers.moc"
