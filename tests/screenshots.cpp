// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the pictures of packaging/screenshots/ from the windows themselves,
// played as a pupil plays them: the start menu, and each exercise window
// while "ESATTO!!" shows for a second right answer, the board showing the
// first. Each window deals a row
// from a fixed seed, so the pictures come out the same every time. Run by
// scripts/screenshots, which says where the pictures go
// (NUMERI_SCREENSHOTS) and at what scale; not a test of its own.

#include "support/pupil.h"

#include "core/random.h"

#include <QDir>
#include <QScreen>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

class Screenshots : public QObject
{
    Q_OBJECT
private slots:
    void take();
    void takeBoard();

private:
    bool open();
    void save(QWidget *window, const QString &name);
    // Confirms a right pair with Ok and takes the picture while "ESATTO!!" shows.
    void saveWhileRight(ExerciseWindow *window, Exercise exercise, const QString &name);
    QDir m_out;
};

bool Screenshots::open()
{
    const QString out = qEnvironmentVariable("NUMERI_SCREENSHOTS");
    if (out.isEmpty())
        return false;
    m_out = QDir(out);
    return m_out.mkpath(u"."_s);
}

void Screenshots::save(QWidget *window, const QString &name)
{
    const QString path = m_out.filePath(name + u".png"_s);
    QVERIFY2(window->grab().toImage().save(path, "png"), qPrintable(path));
    qInfo("%s", qPrintable(path));
}

void Screenshots::saveWhileRight(ExerciseWindow *window, Exercise exercise, const QString &name)
{
    QVERIFY(preparePair(window, exercise, true));
    bool taken = false;
    WhilePausing look([&] {
        if (!box(window, kBanner)->isVisible())
            return true;
        save(window, name);
        taken = true;
        return false;
    });
    click(window, kOk);
    QVERIFY(pausesOver());
    QVERIFY(taken);
}

void Screenshots::take()
{
    if (!open())
        QSKIP("NUMERI_SCREENSHOTS names no folder: run scripts/screenshots");

    Run run;
    save(run.menu(), u"menu"_s);
    for (Exercise exercise : allExercises()) {
        ExerciseWindow *window = run.open(exercise);
        QVERIFY(window);
        shared_random::seed(20260917);
        click(window, kAncora);
        QVERIFY(answerPair(window, exercise, true));
        saveWhileRight(window, exercise, nameOf(exercise).toLower());
        run.backToMenu(window);
    }
}

// Somma in full screen, as the board shows it, with the keypad beside it and
// "ESATTO!!" in view; the picture is as large as the screen.
void Screenshots::takeBoard()
{
    if (!open())
        QSKIP("NUMERI_SCREENSHOTS names no folder: run scripts/screenshots");

    Run run;
    run.presentation().setFullScreen(true);
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    shared_random::seed(20261225);
    click(window, kAncora);
    QVERIFY(answerPair(window, Exercise::Somma, true));
    saveWhileRight(window, Exercise::Somma, u"lavagna"_s);
}

QTEST_MAIN(Screenshots)
#include "screenshots.moc"
