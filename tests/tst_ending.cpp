// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program ends: closing the start menu through its frame leaves the
// event loop with status 0, even while a hidden exercise window is still
// inside a pause. The program's own event loop runs here, as in main().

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
        QTimer::singleShot(100, window, [&] {
            run.backToMenu(window);
            hidden = window->isHidden();
            pausing = pausesRunning();
            menuClosed = run.menu()->close();
        });
        click(window, kOk);
    });
    const int status = QApplication::exec();

    QCOMPARE(status, 0);
    QVERIFY(hidden);
    QCOMPARE(pausing, 2); // the program's loop and the answer's pause
    QVERIFY(menuClosed);
    QCOMPARE(visibleWindows(), QList<QWidget *>{});
    // The interrupted answer ran to its end on the hidden window.
    QCOMPARE(scoreBoard(window), kRightFirst);
    QVERIFY(box(window, kBanner)->isHidden());
}

QTEST_MAIN(tst_Ending)
#include "tst_ending.moc"
