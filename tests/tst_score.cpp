// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The outcome banner and the score board: the percentage arithmetic, the
// board's texts after given answers, what the pupil sees of it while an
// answer pauses (and what assistive technology is told of the outcome),
// and the board with the two counts at their limits.

#include "support/pupil.h"

#include "core/score.h"
#include "kit/score_board.h"

#include <QAccessible>

#include <limits>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

using Boards = QList<QStringList>;

// The board's four texts, Text16 to Text19.
QStringList board(const QString &right, const QString &wrong, const QString &percentRight, const QString &percentWrong)
{
    return {right, wrong, percentRight, percentWrong};
}

// What assistive technology is told with an outcome: the outcome, and the
// score as `shown` on the board once the banner has gone.
QString told(const QString &outcome, const QStringList &shown)
{
    return u"%1 Esatte %2, errate %3, %4 per cento"_s.arg(outcome, shown[0].isEmpty() ? u"0"_s : shown[0],
                                                          shown[1].isEmpty() ? u"0"_s : shown[1], shown[2]);
}

QString bannerName(const QWidget *window)
{
    return QAccessible::queryAccessibleInterface(box(window, kBanner))->text(QAccessible::Name);
}

} // namespace

class tst_Score : public QObject
{
    Q_OBJECT
private slots:
    void percentRight_data();
    void percentRight();
    void boardAfterEachAnswer_data();
    void boardAfterEachAnswer();
    void boardDuringThePauses_data();
    void boardDuringThePauses();
    void boardAtTheCountsLimits_data();
    void boardAtTheCountsLimits();
};

void tst_Score::percentRight_data()
{
    QTest::addColumn<score::RightCount>("right");
    QTest::addColumn<score::WrongCount>("wrong");
    QTest::addColumn<double>("percent");
    auto row = [](const char *name, score::RightCount right, int wrong, double percent) {
        QTest::newRow(name) << right << static_cast<score::WrongCount>(wrong) << percent;
    };
    row("1/0", 1, 0, 100);
    row("0/1", 0, 1, 0);
    row("1/1", 1, 1, 50);
    row("2/1: 66.67 rounds down", 2, 1, 66);
    row("1/2: 33.33 rounds down", 1, 2, 33);
    row("1/6", 1, 6, 14);
    // The share is divided first, then scaled: these fall just short of a
    // whole number and round down to the one below.
    row("29/71 gives 28", 29, 71, 28);
    row("29/21 gives 57", 29, 21, 57);
    row("57/43 gives 56", 57, 43, 56);
    row("199/1: 99.5", 199, 1, 99);
    row("32768/1", 32768, 1, 99);
    row("32768/32767", 32768, 32767, 50);
    row("2^32/0", score::RightCount(1) << 32, 0, 100);
    row("1/32767 at the wrong limit", 1, 32767, 0);
}

void tst_Score::percentRight()
{
    QFETCH(score::RightCount, right);
    QFETCH(score::WrongCount, wrong);
    QFETCH(double, percent);
    QCOMPARE(score::percentRight(right, wrong), percent);
}

void tst_Score::boardAfterEachAnswer_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<Boards>("boards");
    QTest::newRow("right, wrong, wrong") << u"RWW"_s
        << Boards{board(u"1"_s, {}, u"100"_s, u"0"_s), board(u"1"_s, u"1"_s, u"50"_s, u"50"_s),
                  board(u"1"_s, u"2"_s, u"33"_s, u"67"_s)};
    QTest::newRow("wrong, right, right") << u"WRR"_s
        << Boards{board({}, u"1"_s, u"0"_s, u"100"_s), board(u"1"_s, u"1"_s, u"50"_s, u"50"_s),
                  board(u"2"_s, u"1"_s, u"66"_s, u"34"_s)};
    QTest::newRow("1 right among 7") << u"WWWRWWW"_s
        << Boards{board({}, u"1"_s, u"0"_s, u"100"_s), board({}, u"2"_s, u"0"_s, u"100"_s),
                  board({}, u"3"_s, u"0"_s, u"100"_s), board(u"1"_s, u"3"_s, u"25"_s, u"75"_s),
                  board(u"1"_s, u"4"_s, u"20"_s, u"80"_s), board(u"1"_s, u"5"_s, u"16"_s, u"84"_s),
                  board(u"1"_s, u"6"_s, u"14"_s, u"86"_s)};
}

// The board after every answer, exactly: a count box stays empty until its
// own count first rises; the counts and percentages are bare digits. The
// banner told the same score with the outcome.
void tst_Score::boardAfterEachAnswer()
{
    QFETCH(QString, answers);
    QFETCH(Boards, boards);
    QCOMPARE(answers.size(), boards.size());
    Run run;
    const Exercise exercise = Exercise::Concordi;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    QCOMPARE(scoreBoard(window), kNoAnswerYet);
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const bool right = answers[i] == u'R';
        QVERIFY(answerPair(window, exercise, right));
        QCOMPARE(scoreBoard(window), boards[i]);
        QCOMPARE(bannerName(window), told(right ? u"ESATTO!!"_s : u"ERRATO!!"_s, boards[i]));
    }
}

void tst_Score::boardDuringThePauses_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : todaysExercises())
        QTest::newRow(qPrintable(nameOf(e))) << e;
}

// While the banner is up the count box already shows the new count and the
// percentages still show the previous answer's (none at the first); the
// new percentages come only after the banner has gone, but assistive
// technology hears them with the outcome. A right answer and then a wrong
// one, watched through both pauses of each.
void tst_Score::boardDuringThePauses()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);

    struct Answer {
        bool right;
        QStringList during;
        QStringList after;
    };
    const Answer answers[] = {
        {true, board(u"1"_s, {}, {}, {}), board(u"1"_s, {}, u"100"_s, u"0"_s)},
        {false, board(u"1"_s, u"1"_s, u"100"_s, u"0"_s), board(u"1"_s, u"1"_s, u"50"_s, u"50"_s)},
    };
    for (const Answer &answer : answers) {
        QVERIFY(preparePair(window, exercise, answer.right));
        QStringList banners;
        QStringList names;
        QList<QStringList> boards;
        WhilePausing look([&] {
            banners << (box(window, kBanner)->isVisible() ? text(window, kBanner) : u"(hidden)"_s);
            names << bannerName(window);
            boards << scoreBoard(window);
            return true;
        });
        click(window, kOk);
        QVERIFY(pausesOver());

        QVERIFY(!banners.isEmpty());
        QCOMPARE(banners, QStringList(banners.size(), answer.right ? u"ESATTO!!"_s : u"ERRATO!!"_s));
        QCOMPARE(boards, QList<QStringList>(boards.size(), answer.during));
        const QString outcome = answer.right ? u"ESATTO!!"_s : u"ERRATO!!"_s;
        QCOMPARE(names, QStringList(names.size(), told(outcome, answer.after)));
        QVERIFY(box(window, kBanner)->isHidden());
        QCOMPARE(scoreBoard(window), answer.after);
    }
    // Hidden with its last text, which the next answer replaces first.
    QCOMPARE(text(window, kBanner), u"ERRATO!!"_s);
}

void tst_Score::boardAtTheCountsLimits_data()
{
    QTest::addColumn<score::RightCount>("right");
    QTest::addColumn<score::WrongCount>("wrong");
    QTest::addColumn<QStringList>("shown");
    auto row = [](const char *name, score::RightCount right, int wrong, const QStringList &shown) {
        QTest::newRow(name) << right << static_cast<score::WrongCount>(wrong) << shown;
    };
    row("the wrong count at its limit", 0, 32767, board(u"0"_s, u"32767"_s, u"0"_s, u"100"_s));
    row("one right beside it", 1, 32767, board(u"1"_s, u"32767"_s, u"0"_s, u"100"_s));
    row("past 16 bits", 32768, 0, board(u"32768"_s, u"0"_s, u"100"_s, u"0"_s));
    row("past 32 bits", score::RightCount(1) << 32, 1, board(u"4294967296"_s, u"1"_s, u"99"_s, u"1"_s));
}

// The counts at their limits (the round's own tests bring them there) show
// as any other: bare digits, the percentages from both counts.
void tst_Score::boardAtTheCountsLimits()
{
    QFETCH(score::RightCount, right);
    QFETCH(score::WrongCount, wrong);
    QFETCH(QStringList, shown);
    layout::Sheet sheet;
    ScoreBoard board({0, 0}, sheet);
    const score::Score score{right, wrong};
    board.showRight(score);
    board.showWrong(score);
    board.showPercentages(score);
    QCOMPARE(scoreBoard(&board), shown);
}

QTEST_MAIN(tst_Score)
#include "tst_score.moc"
