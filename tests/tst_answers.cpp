// The two exercises with a typed answer, Somma and Differenza: focus on each
// pick, the reading and judging of the answer, and what a wrong answer, an
// incomplete schema and the pauses of "Ok" leave behind.

#include "support/pupil.h"

#include <QApplication>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kRightFirst{u"1"_s, u""_s, u"100"_s, u"0"_s};
const QStringList kWrongFirst{u""_s, u"1"_s, u"0"_s, u"100"_s};
const QStringList kWrongThenRight{u"1"_s, u"1"_s, u"50"_s, u"50"_s};

// What the schema asks for: the first number plus, or minus, the second.
int result(Exercise exercise, int first, int second)
{
    return exercise == Exercise::Somma ? first + second : first - second;
}

bool poolUnlocked(const QWidget *window)
{
    return enabledPoolBoxes(window) == ExerciseWindow::kPoolSize;
}

bool poolLocked(const QWidget *window)
{
    return enabledPoolBoxes(window) == 0;
}

// Clicks into the answer box and types over whatever it holds.
void retype(const QWidget *window, const QString &answer)
{
    click(window, u"Text20"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    type(answer);
}

// The forms in which a pupil may type the value v.
enum class Form { Plain, PlusSign, Blanks, SignApart, PointZero, CommaFive, LettersAfter, OffByOne, Negated, Empty };

QString typed(Form form, int v)
{
    const QString digits = QString::number(v);
    switch (form) {
    case Form::Plain: return digits;
    case Form::PlusSign: return u"+"_s + digits;
    case Form::Blanks: return u" "_s + digits + u" "_s;
    case Form::SignApart: return u"- "_s + QString::number(-v);
    case Form::PointZero: return digits + u".0"_s;
    case Form::CommaFive: return digits + u",5"_s;
    case Form::LettersAfter: return digits + u"abc"_s;
    case Form::OffByOne: return QString::number(v + 1);
    case Form::Negated: return QString::number(-v);
    case Form::Empty: return QString();
    }
    return QString();
}

// The kind of result a row needs from the picked pair.
enum class Needs { Positive, Negative, NonZero, Zero };

bool fits(Needs needs, int v)
{
    switch (needs) {
    case Needs::Positive: return v > 0;
    case Needs::Negative: return v < 0;
    case Needs::NonZero: return v != 0;
    case Needs::Zero: return v == 0;
    }
    return false;
}

const char *nameOf(Exercise exercise)
{
    return exercise == Exercise::Somma ? "Somma" : "Differenza";
}

} // namespace

class tst_Answers : public QObject
{
    Q_OBJECT
private slots:
    void eachPickPutsTheFocusInTheAnswerBox_data() { bothExercises(); }
    void eachPickPutsTheFocusInTheAnswerBox();
    void typedAnswerJudged_data();
    void typedAnswerJudged();
    void wrongAnswerStaysForACorrection_data() { bothExercises(); }
    void wrongAnswerStaysForACorrection();
    void emptySchemaAsksForZero_data() { bothExercises(); }
    void emptySchemaAsksForZero();
    void firstSlotAlone_data() { bothExercises(); }
    void firstSlotAlone();
    void orderOfPicking_data();
    void orderOfPicking();
    void newPairAfterAWrongAnswer_data() { bothExercises(); }
    void newPairAfterAWrongAnswer();
    void typingDuringThePausesIsClearedWithARightAnswer_data() { bothExercises(); }
    void typingDuringThePausesIsClearedWithARightAnswer();

private:
    static void bothExercises();
    // Opens the exercise from the start menu and waits until it takes the
    // keyboard; nullptr if it never does.
    static ExerciseWindow *open(Run &run, Exercise exercise);
};

void tst_Answers::bothExercises()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::newRow("Somma") << Exercise::Somma;
    QTest::newRow("Differenza") << Exercise::Differenza;
}

ExerciseWindow *tst_Answers::open(Run &run, Exercise exercise)
{
    ExerciseWindow *window = run.open(exercise);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Only a click that picks moves the focus: one on a locked pool is lost.
void tst_Answers::eachPickPutsTheFocusInTheAnswerBox()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = open(run, exercise);
    QVERIFY(window);
    QWidget *answerBox = control(window, u"Text20"_s);
    QWidget *ancora = control(window, u"Command2"_s);

    run.backToMenu(window);
    QCOMPARE(open(run, exercise), window);
    QVERIFY(QApplication::focusWidget() != answerBox);
    clickPool(window, 1);
    QCOMPARE(QApplication::focusWidget(), answerBox);

    click(ancora);
    QCOMPARE(QApplication::focusWidget(), ancora);
    const QString first = text(window, u"Text13"_s);
    clickPool(window, 2);
    QCOMPARE(QApplication::focusWidget(), answerBox);
    type(u"7"_s);
    QCOMPARE(text(window, u"Text20"_s), u"7"_s);

    click(ancora);
    const QString second = text(window, u"Text14"_s);
    QVERIFY(poolLocked(window));
    clickPool(window, 3);
    QCOMPARE(QApplication::focusWidget(), ancora);
    QCOMPARE(text(window, u"Text13"_s), first);
    QCOMPARE(text(window, u"Text14"_s), second);
}

void tst_Answers::typedAnswerJudged_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<Needs>("needs");
    QTest::addColumn<Form>("form");
    QTest::addColumn<bool>("right");
    struct Row { const char *name; Needs needs; Form form; bool right; };
    const Row rows[] = {
        {"v, positive", Needs::Positive, Form::Plain, true},
        {"v, negative", Needs::Negative, Form::Plain, true},
        {"+v", Needs::Positive, Form::PlusSign, true},
        {"blanks around", Needs::Negative, Form::Blanks, true},
        {"- and digits apart", Needs::Negative, Form::SignApart, true},
        {"v.0", Needs::NonZero, Form::PointZero, true},
        {"v,5 reads v", Needs::NonZero, Form::CommaFive, true},
        {"letters after", Needs::NonZero, Form::LettersAfter, true},
        {"off by one", Needs::NonZero, Form::OffByOne, false},
        {"-v", Needs::NonZero, Form::Negated, false},
        {"empty, v = 0", Needs::Zero, Form::Empty, true},
        {"empty, v != 0", Needs::NonZero, Form::Empty, false},
    };
    for (Exercise exercise : {Exercise::Somma, Exercise::Differenza}) {
        for (const Row &row : rows) {
            QTest::addRow("%s: %s", nameOf(exercise), row.name) << exercise << row.needs << row.form << row.right;
        }
    }
}

void tst_Answers::typedAnswerJudged()
{
    QFETCH(Exercise, exercise);
    QFETCH(Needs, needs);
    QFETCH(Form, form);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = open(run, exercise);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [=](int a, int b) { return fits(needs, result(exercise, a, b)); });
    QVERIFY(i);
    const QStringList pool = poolTexts(window);
    const QString answer = typed(form, result(exercise, poolValueAt(window, i), poolValueAt(window, j)));

    clickPool(window, i);
    clickPool(window, j);
    type(answer);
    QCOMPARE(text(window, u"Text20"_s), answer);
    click(window, u"Command1"_s);

    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    QCOMPARE(text(window, u"Text13"_s), right ? QString() : pool[i - 1]);
    QCOMPARE(text(window, u"Text14"_s), right ? QString() : pool[j - 1]);
    QCOMPARE(text(window, u"Text20"_s), right ? QString() : answer);
}

void tst_Answers::wrongAnswerStaysForACorrection()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = open(run, exercise);
    QVERIFY(window);
    QStringList pool = poolTexts(window);
    const int v = result(exercise, poolValueAt(window, 3), poolValueAt(window, 10));
    clickPool(window, 3);
    clickPool(window, 10);
    type(QString::number(v - 1));
    click(window, u"Command1"_s);

    QCOMPARE(scoreBoard(window), kWrongFirst);
    QCOMPARE(text(window, u"Text13"_s), pool[2]);
    QCOMPARE(text(window, u"Text14"_s), pool[9]);
    QCOMPARE(text(window, u"Text20"_s), QString::number(v - 1));
    QVERIFY(poolUnlocked(window));

    retype(window, QString::number(v));
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), kWrongThenRight);
    QCOMPARE(text(window, u"Text13"_s), QString());
    QCOMPARE(text(window, u"Text14"_s), QString());
    QCOMPARE(text(window, u"Text20"_s), QString());
    pool[2] = pool[9] = QString();
    QCOMPARE(poolTexts(window), pool);
}

void tst_Answers::emptySchemaAsksForZero()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = open(run, exercise);
    QVERIFY(window);
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), kRightFirst);
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), (QStringList{u"2"_s, u""_s, u"100"_s, u"0"_s}));
    retype(window, u"1"_s);
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), (QStringList{u"2"_s, u"1"_s, u"66"_s, u"34"_s}));
}

// The second slot reads 0 until a pick fills it; after a right answer the
// pick count is still 1, so the next pick fills the second slot alone.
void tst_Answers::firstSlotAlone()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = open(run, exercise);
    QVERIFY(window);
    const int a = poolValueAt(window, 6);
    const int b = poolValueAt(window, 8);
    const QString second = text(window, u"Text8"_s);
    clickPool(window, 6);
    type(QString::number(a));
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), kRightFirst);
    QCOMPARE(window->pickCount(), 1);
    QCOMPARE(text(window, u"Text13"_s), QString());
    QCOMPARE(text(window, u"Text20"_s), QString());

    clickPool(window, 8);
    QCOMPARE(text(window, u"Text13"_s), QString());
    QCOMPARE(text(window, u"Text14"_s), second);
    QVERIFY(poolLocked(window));
    QCOMPARE(QApplication::focusWidget(), control(window, u"Text20"_s));
    type(QString::number(result(exercise, 0, b)));
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), (QStringList{u"2"_s, u""_s, u"100"_s, u"0"_s}));
}

void tst_Answers::orderOfPicking_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("right");
    QTest::newRow("Somma, in order") << Exercise::Somma << false << true;
    QTest::newRow("Somma, reversed") << Exercise::Somma << true << true;
    QTest::newRow("Differenza, in order") << Exercise::Differenza << false << true;
    QTest::newRow("Differenza, reversed") << Exercise::Differenza << true << false;
}

// The same two boxes and the same typed answer, first box minus second box:
// only the order of the clicks differs.
void tst_Answers::orderOfPicking()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, reversed);
    QFETCH(bool, right);
    Run run;
    ExerciseWindow *window = open(run, exercise);
    QVERIFY(window);
    const auto [i, j] = dealUntil(window, [](int a, int b) { return a != b; });
    QVERIFY(i);
    const QString answer = QString::number(result(exercise, poolValueAt(window, i), poolValueAt(window, j)));
    clickPool(window, reversed ? j : i);
    clickPool(window, reversed ? i : j);
    type(answer);
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
}

// New picks go over a pair judged wrong; the old numbers are not given back.
void tst_Answers::newPairAfterAWrongAnswer()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = open(run, exercise);
    QVERIFY(window);
    QStringList pool = poolTexts(window);
    clickPool(window, 1);
    clickPool(window, 2);
    type(QString::number(result(exercise, poolValueAt(window, 1), poolValueAt(window, 2)) + 1));
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), kWrongFirst);

    const int v = result(exercise, poolValueAt(window, 11), poolValueAt(window, 12));
    clickPool(window, 11);
    QCOMPARE(text(window, u"Text13"_s), pool[10]);
    QCOMPARE(text(window, u"Text14"_s), pool[1]);
    clickPool(window, 12);
    QCOMPARE(text(window, u"Text14"_s), pool[11]);
    pool[0] = pool[1] = pool[10] = pool[11] = QString();
    QCOMPARE(poolTexts(window), pool);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    type(QString::number(v));
    click(window, u"Command1"_s);
    QCOMPARE(scoreBoard(window), kWrongThenRight);
    QCOMPARE(poolTexts(window), pool);

    click(window, u"Command2"_s);
    for (const QString &number : poolTexts(window))
        QVERIFY2(poolValue(number), qPrintable(number));
}

// The answer box takes typing all through the pauses of "Ok"; what was
// typed in the second one, while the pool is open again, goes with the
// right answer.
void tst_Answers::typingDuringThePausesIsClearedWithARightAnswer()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = open(run, exercise);
    QVERIFY(window);
    const int v = result(exercise, poolValueAt(window, 4), poolValueAt(window, 5));
    clickPool(window, 4);
    clickPool(window, 5);
    type(QString::number(v));

    int firstPauseLooks = 0;
    int answerBoxDisabled = 0;
    QString typedInPause;
    WhilePausing pupilTypes([&] {
        if (!control(window, u"Text20"_s)->isEnabled())
            ++answerBoxDisabled;
        if (poolLocked(window)) {
            ++firstPauseLooks;
            return true;
        }
        retype(window, u"77"_s);
        typedInPause = text(window, u"Text20"_s);
        return false;
    });
    click(window, u"Command1"_s);

    QVERIFY(firstPauseLooks > 0);
    QCOMPARE(answerBoxDisabled, 0);
    QCOMPARE(typedInPause, u"77"_s);
    QCOMPARE(text(window, u"Text20"_s), QString());
    QCOMPARE(scoreBoard(window), kRightFirst);
}

QTEST_MAIN(tst_Answers)
#include "tst_answers.moc"
