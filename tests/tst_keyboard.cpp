// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every exercise played with the keyboard alone: Tab to a number, Space to
// pick it, Tab to the symbol or the answer, Space on "Ok". Every key goes
// through QTest::keyClick to whichever control has the focus, as a pupil's
// keyboard sends it.

#include "support/pupil.h"

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// The boxes i != j whose numbers make an answer right or wrong as asked
// (only concordi and discordi depend on the pair); "Ancora" is pressed with
// Space until the row has such a pair.
std::pair<int, int> pairFor(const QWidget *window, Exercise exercise, bool right)
{
    for (int deal = 0; deal < 50; ++deal) {
        for (int i = 1; i <= ExerciseWindow::kPoolSize; ++i) {
            for (int j = 1; j <= ExerciseWindow::kPoolSize; ++j) {
                const int a = poolValueAt(window, i);
                const int b = poolValueAt(window, j);
                if (i == j || !a || !b)
                    continue;
                const bool sameSign = (a > 0) == (b > 0);
                if (!judgesSigns(exercise) || sameSign == ((exercise == Exercise::Concordi) == right))
                    return {i, j};
            }
        }
        if (!tabTo(window, kAncora))
            return {0, 0};
        press(Qt::Key_Space);
    }
    return {0, 0};
}

// One answer, right or wrong as asked, from wherever the focus is. The steps
// are the keys a pupil presses; `steps` names them for the table.
bool answer(const QWidget *window, Exercise exercise, bool right, const QStringList &steps)
{
    const auto [i, j] = pairFor(window, exercise, right);
    if (!i)
        return false;
    const int a = poolValueAt(window, i);
    const int b = poolValueAt(window, j);
    for (const QString &step : steps) {
        if (step == u"pick first") {
            if (!tabTo(window, poolName(i)))
                return false;
            press(Qt::Key_Space);
            if (!pausesOver())
                return false;
        } else if (step == u"pick second") {
            if (!tabTo(window, poolName(j)))
                return false;
            press(Qt::Key_Space);
        } else if (step == u"symbol") {
            if (!tabTo(window, symbolButton(right ? trueSymbol(a, b) : falseSymbol(a, b))))
                return false;
            press(Qt::Key_Space);
        } else if (step == u"type") {
            // The pick has put the focus in the answer box, its text selected.
            if (!focused() || focused()->objectName() != kText20)
                return false;
            QTest::keyClicks(focused(), QString::number(result(exercise, a, b) + (right ? 0 : 1)));
        } else if (step == u"Ok") {
            if (!tabTo(window, kOk))
                return false;
            press(Qt::Key_Space);
            if (!pausesOver())
                return false;
        }
    }
    return true;
}

} // namespace

class tst_Keyboard : public QObject
{
    Q_OBJECT
private slots:
    void playedWithTheKeyboardAlone_data();
    void playedWithTheKeyboardAlone();
    void spaceOnAnEmptiedBoxPicksNothing();
};

void tst_Keyboard::playedWithTheKeyboardAlone_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("firstFocus");
    QTest::addColumn<QStringList>("steps");
    const QStringList pair{u"pick first"_s, u"pick second"_s};
    QTest::newRow("concordi") << Exercise::Concordi << kOk << pair + QStringList{u"Ok"_s};
    QTest::newRow("discordi") << Exercise::Discordi << kAncora << pair + QStringList{u"Ok"_s};
    QTest::newRow("Confronto") << Exercise::Confronto << kMenu << pair + QStringList{u"symbol"_s, u"Ok"_s};
    QTest::newRow("Somma") << Exercise::Somma << kMenu << pair + QStringList{u"type"_s, u"Ok"_s};
    QTest::newRow("Differenza") << Exercise::Differenza << kMenu << pair + QStringList{u"type"_s, u"Ok"_s};
}

// From the window's first focus, a right answer and then a wrong one, with
// no mouse at all; the window is opened from the start menu with Space too.
void tst_Keyboard::playedWithTheKeyboardAlone()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, firstFocus);
    QFETCH(QStringList, steps);
    Run run;
    QVERIFY(QTest::qWaitForWindowActive(run.menu()));
    QPushButton *menuButton = nullptr;
    for (QPushButton *b : run.menu()->findChildren<QPushButton *>()) {
        if (b->text() == nameOf(exercise))
            menuButton = b;
    }
    QVERIFY(menuButton);
    QVERIFY(tabTo(run.menu(), menuButton->objectName()));
    press(Qt::Key_Space);
    QWidget *window = nullptr;
    for (ExerciseWindow *w : exerciseWindows()) {
        if (w->isVisible())
            window = w;
    }
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(focused()->objectName(), firstFocus);

    QVERIFY(answer(window, exercise, true, steps));
    QCOMPARE(scoreBoard(window), kRightFirst);
    QVERIFY(answer(window, exercise, false, steps));
    QCOMPARE(scoreBoard(window), (QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s}));
    QCOMPARE(focused()->window(), window);
}

// Space picks only what a click would: nothing from a box it has emptied.
void tst_Keyboard::spaceOnAnEmptiedBoxPicksNothing()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(tabTo(window, poolName(4)));
    press(Qt::Key_Space);
    QVERIFY(pausesOver());
    const QStringList afterOne = everything(window);
    QVERIFY(tabTo(window, poolName(4)));
    press(Qt::Key_Space);
    wait(50);
    QCOMPARE(everything(window), afterOne);
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
