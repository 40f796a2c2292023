// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program ends: closing the start menu through its frame leaves the
// event loop with status 0, even while a hidden exercise window is still
// inside a pause, and what still waits in that pause does not run on. The
// program's own event loop runs here, as in main(); the pause's time passes
// on the run's clock, moved from inside that loop.

#include "support/pupil.h"

#include <QApplication>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

class tst_Ending : public QObject
{
    Q_OBJECT
private slots:
    void closingTheMenuWhileAHiddenWindowPauses();
};

void tst_Ending::closingTheMenuWhileAHiddenWindowPauses()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    const Pair pair = preparePair(window, Exercise::Concordi, true);
    QVERIFY(pair);

    // Inside the answer's first pause: "Menu", then the start menu's close box.
    bool hidden = false;
    bool menuClosed = false;
    int pausing = 0;
    QTimer::singleShot(0, window, [&] {
        later(100, window, [&] {
            run.backToMenu(window);
            hidden = window->isHidden();
            pausing = pausesRunning();
            menuClosed = run.menu()->close();
        });
        click(window, kOk);
        wait(100);
    });
    const int status = QApplication::exec();

    QCOMPARE(status, 0);
    QVERIFY(hidden);
    QCOMPARE(pausing, 1); // the answer's, in the hidden window
    QVERIFY(menuClosed);
    QCOMPARE(visibleWindows(), QList<QWidget *>{});
    // The program ended inside the answer's first pause: the hidden window
    // still holds its banner and the new count, without the percentages.
    QCOMPARE(scoreBoard(window), (QStringList{u"1"_s, QString(), QString(), QString()}));
    QVERIFY(!box(window, kBanner)->isHidden());
}

QTEST_MAIN(tst_Ending)
#include "tst_ending.moc"
