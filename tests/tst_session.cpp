// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of the program played through as a pupil would: every exercise
// opened from the start menu, answered right and wrong, left and opened
// again; each window keeps its own score board all along.

#include "support/pupil.h"

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

using Boards = QMap<Exercise, QStringList>;

// Every window's board on one line, so that a count showing up in the
// wrong window is plain to see.
QString describe(const std::function<QStringList(Exercise)> &boardOf)
{
    QStringList lines;
    for (Exercise e : todaysExercises())
        lines << u"%1: %2"_s.arg(nameOf(e), boardOf(e).join(u'|'));
    return lines.join(u"; "_s);
}

QString shown(const Run &run)
{
    return describe([&run](Exercise e) {
        const ExerciseWindow *window = run.window(e);
        return window ? scoreBoard(window) : QStringList{u"not opened"_s};
    });
}

QString expected(const Boards &boards)
{
    return describe([&boards](Exercise e) { return boards.value(e, QStringList{u"not opened"_s}); });
}

// The right answer to the pair that stands in a window's schema.
QString rightAnswer(Exercise exercise, const QWidget *window)
{
    const int a = poolValue(text(window, kFirstSlot)).value_or(0);
    const int b = poolValue(text(window, kSecondSlot)).value_or(0);
    return QString::number(result(exercise, a, b));
}

// Answers right and wrong as `answers` says ('R' or 'W'), each with a new pair.
bool answerAll(ExerciseWindow *window, Exercise exercise, const QString &answers)
{
    for (const QChar kind : answers) {
        if (!answerPair(window, exercise, kind == u'R'))
            return false;
    }
    return true;
}

// A wrong answer kept in the schema, corrected and judged again.
bool correct(ExerciseWindow *window, Exercise exercise)
{
    retype(window, rightAnswer(exercise, window));
    click(window, kOk);
    return pausesOver();
}

QStringList schemaOf(const QWidget *window)
{
    return {text(window, kFirstSlot), text(window, kSecondSlot), text(window, kText20)};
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
    QVERIFY(answerAll(concordi, Exercise::Concordi, u"RW"_s));
    boards[Exercise::Concordi] = QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(concordi);

    ExerciseWindow *discordi = open(Exercise::Discordi);
    QVERIFY(discordi);
    QVERIFY(answerAll(discordi, Exercise::Discordi, u"WWR"_s));
    boards[Exercise::Discordi] = QStringList{u"1"_s, u"2"_s, u"33"_s, u"67"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(discordi);

    ExerciseWindow *confronto = open(Exercise::Confronto);
    QVERIFY(confronto);
    QVERIFY(answerAll(confronto, Exercise::Confronto, u"RW"_s));
    boards[Exercise::Confronto] = QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(confronto);

    // A wrong sum corrected at once; then "Ok" on the emptied schema, which
    // judges nothing.
    ExerciseWindow *somma = open(Exercise::Somma);
    QVERIFY(somma);
    QVERIFY(answerAll(somma, Exercise::Somma, u"RW"_s));
    QVERIFY(correct(somma, Exercise::Somma));
    click(somma, kOk);
    QVERIFY(pausesOver());
    boards[Exercise::Somma] = QStringList{u"2"_s, u"1"_s, u"66"_s, u"34"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(somma);

    // A wrong difference left standing on the way to the menu.
    ExerciseWindow *differenza = open(Exercise::Differenza);
    QVERIFY(differenza);
    QVERIFY(answerAll(differenza, Exercise::Differenza, u"W"_s));
    const QStringList leftStanding = schemaOf(differenza);
    boards[Exercise::Differenza] = QStringList{QString(), u"1"_s, u"0"_s, u"100"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(differenza);

    QCOMPARE(open(Exercise::Concordi), concordi);
    QCOMPARE(shown(run), expected(boards));
    QVERIFY(answerAll(concordi, Exercise::Concordi, u"R"_s));
    boards[Exercise::Concordi] = QStringList{u"2"_s, u"1"_s, u"66"_s, u"34"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(concordi);

    // The difference still stands as it was left; corrected, then one more wrong.
    QCOMPARE(open(Exercise::Differenza), differenza);
    QCOMPARE(schemaOf(differenza), leftStanding);
    QVERIFY(correct(differenza, Exercise::Differenza));
    QVERIFY(answerAll(differenza, Exercise::Differenza, u"W"_s));
    boards[Exercise::Differenza] = QStringList{u"1"_s, u"2"_s, u"33"_s, u"67"_s};
    QCOMPARE(shown(run), expected(boards));
    run.backToMenu(differenza);

    QCOMPARE(open(Exercise::Confronto), confronto);
    run.backToMenu(confronto);

    QCOMPARE(visibleWindows(), QList<QWidget *>{run.menu()});
    QCOMPARE(exerciseWindows().size(), todaysExercises().size());
    QCOMPARE(shown(run), expected(boards));
}

QTEST_MAIN(tst_Session)
#include "tst_session.moc"
