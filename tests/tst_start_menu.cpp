// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the start menu and the moves between it and the exercise
// windows: one window at a time, even when clicks queue up.

#include "support/pupil.h"

#include "kit/layout.h"

#include <QAccessible>

#include "core/random.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// The caption of the window that each menu button opens.
QString windowCaption(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Concordi: return u"Scelta di Numeri Relativi Concordi"_s;
    case Exercise::Discordi: return u"Scelta Numeri Relativi Discordi"_s;
    case Exercise::Confronto: return u"Confronto di Numeri Relativi"_s;
    case Exercise::Somma: return u"Somma di Numeri Relativi"_s;
    case Exercise::Differenza: return u"Differenza di Numeri Relativi"_s;
    case Exercise::Prodotto: return u"Prodotto di Numeri Relativi"_s;
    case Exercise::Quoziente: return u"Quoziente di Numeri Relativi"_s;
    }
    return {};
}

QPushButton *menuButton(const QWidget *menu, Exercise exercise)
{
    for (QPushButton *b : menu->findChildren<QPushButton *>()) {
        if (b->text() == nameOf(exercise))
            return b;
    }
    return nullptr;
}

// A left click as the window system queues it: press and release wait in
// the event queue, behind whatever else is waiting there, and reach the
// button only when the event loop runs.
void postClick(QWidget *target)
{
    const QPointF at = target->rect().center();
    const QPointF global = target->mapToGlobal(at);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

} // namespace

class tst_StartMenu : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheMenuAlone();
    void menuTexts();
    void eachButtonOpensItsExerciseOnce_data();
    void eachButtonOpensItsExerciseOnce();
    void closeBoxOfAnExerciseActsAsMenu();
    void twoQueuedMenuClicksOpenOneWindow();
    void menuOnAHiddenWindowDoesNothing();
    void onlyTheExercisesOffered();
};

// Only the menu is shown, "Concordi" has the keyboard, and no exercise
// window has been made yet.
void tst_StartMenu::startsWithTheMenuAlone()
{
    Run run;
    QCOMPARE(visibleWindows(), QList<QWidget *>{run.menu()});
    QCOMPARE(run.menu()->windowTitle(), u"Numeri Relativi"_s);
    QVERIFY(QTest::qWaitForWindowActive(run.menu()));
    QCOMPARE(QApplication::focusWidget(), menuButton(run.menu(), Exercise::Concordi));
    QCOMPARE(exerciseWindows(), QList<ExerciseWindow *>{});
}

// The title, the five captions from top to bottom, the credit line.
void tst_StartMenu::menuTexts()
{
    Run run;
    const QWidget *menu = run.menu();
    auto *title = menu->findChild<QLabel *>(u"Label1"_s);
    auto *credit = menu->findChild<QLabel *>(u"Label2"_s);
    QVERIFY(title);
    QVERIFY(credit);
    QCOMPARE(title->text(), u"ESERCIZI CON NUMERI RELATIVI"_s);
    QCOMPARE(credit->text(), u"Versione 1.0"_s);

    // The menu's own, without the corner's that a full screen shows.
    QList<QPushButton *> buttons = menu->findChildren<QPushButton *>();
    buttons.removeIf([](const QPushButton *b) { return b->isHidden(); });
    std::sort(buttons.begin(), buttons.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QStringList captions;
    QStringList names;
    for (const QPushButton *b : std::as_const(buttons)) {
        captions << b->text();
        names << b->objectName();
    }
    QCOMPARE(captions, (QStringList{u"Concordi"_s, u"Discordi"_s, u"Confronto"_s, u"Somma"_s, u"Differenza"_s}));
    QCOMPARE(names, (QStringList{u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s}));
}

void tst_StartMenu::eachButtonOpensItsExerciseOnce_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("caption");
    for (Exercise e : todaysExercises())
        QTest::newRow(qPrintable(nameOf(e))) << e << windowCaption(e);
}

// The button's window alone comes up, made and loaded with a dealt row.
// Pressed again after "Menu", the button brings back the same window
// without loading it again: nothing is seeded and nothing dealt.
void tst_StartMenu::eachButtonOpensItsExerciseOnce()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, caption);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(visibleWindows(), QList<QWidget *>{window});
    QCOMPARE(exerciseWindows(), QList<ExerciseWindow *>{window});
    QCOMPARE(poolNumbers(window), ExerciseWindow::kPoolSize);
    const QStringList shown = everything(window);

    run.backToMenu(window);
    QCOMPARE(visibleWindows(), QList<QWidget *>{run.menu()});
    shared_random::seed(7);
    const double untouched = shared_random::next();
    shared_random::seed(7);
    QCOMPARE(run.open(exercise), window);
    QCOMPARE(visibleWindows(), QList<QWidget *>{window});
    QCOMPARE(exerciseWindows(), QList<ExerciseWindow *>{window});
    QCOMPARE(everything(window), shown);
    QCOMPARE(shared_random::next(), untouched);
}

// The frame's close box hides the window as "Menu" does, keeps its state,
// and brings the start menu back.
void tst_StartMenu::closeBoxOfAnExerciseActsAsMenu()
{
    Run run;
    const Exercise exercise = Exercise::Somma;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    clickPool(window, 4);
    QVERIFY(pausesOver());
    type(u"12"_s);
    QCOMPARE(text(window, kText20), u"12"_s);
    const QStringList before = everything(window);
    QVERIFY(!window->close());
    QVERIFY(window->isHidden());
    QCOMPARE(visibleWindows(), QList<QWidget *>{run.menu()});
    QCOMPARE(run.open(exercise), window);
    QCOMPARE(everything(window), before);
}

// Two buttons clicked before the first click is handled: the first hides
// the menu and opens its exercise; the second arrives at a hidden menu and
// opens nothing, not even a window of its own.
void tst_StartMenu::twoQueuedMenuClicksOpenOneWindow()
{
    Run run;
    const Exercise first = todaysExercises().first();
    const Exercise second = todaysExercises().last();
    postClick(menuButton(run.menu(), first));
    postClick(menuButton(run.menu(), second));
    QCoreApplication::processEvents();
    QTest::qWait(50);

    const QList<ExerciseWindow *> made = exerciseWindows();
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first()->windowTitle(), windowCaption(first));
    QCOMPARE(visibleWindows(), QList<QWidget *>{made.first()});
}

// A "Menu" click still on its way to a window that has been left already:
// the start menu does not come up beside the exercise opened since.
void tst_StartMenu::menuOnAHiddenWindowDoesNothing()
{
    Run run;
    const Exercise left = todaysExercises().first();
    const Exercise opened = todaysExercises().last();
    ExerciseWindow *window = run.open(left);
    QVERIFY(window);
    postClick(button(window, kMenu));
    postClick(menuButton(run.menu(), opened));
    postClick(button(window, kMenu));
    QCoreApplication::processEvents();
    QTest::qWait(50);

    const QList<QWidget *> shown = visibleWindows();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->windowTitle(), windowCaption(opened));
    QVERIFY(window->isHidden());
}

// Under a preset that offers Somma and Differenza alone, the menu keeps its
// five buttons, and no more; the other three are greyed out, heard as
// unavailable, not reached with Tab and open nothing when clicked; Somma
// has the keyboard.
void tst_StartMenu::onlyTheExercisesOffered()
{
    preset::Values preset;
    preset.exercises = *preset_values::exercises("somma,differenza");
    Run run(preset);
    QWidget *menu = run.menu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(QApplication::focusWidget(), menuButton(menu, Exercise::Somma));
    const QImage picture = menu->grab().toImage();
    QVERIFY(!menuButton(menu, Exercise::Prodotto) && !menuButton(menu, Exercise::Quoziente));
    for (const ExerciseEntry &entry : exerciseList().first(5)) {
        QPushButton *button = menuButton(menu, entry.exercise);
        QVERIFY(button && button->isVisible());
        const bool offered = entry.exercise == Exercise::Somma || entry.exercise == Exercise::Differenza;
        QCOMPARE(button->isEnabled(), offered);
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(button);
        QVERIFY(heard);
        QCOMPARE(heard->state().disabled, !offered);
        // Its colour, a little in from its left edge: full, or washed out.
        const QColor fill = picture.pixelColor(button->geometry().left() + 4, button->geometry().center().y());
        const QColor own = layout::bgr(entry.fill);
        QVERIFY2((fill == own) == offered, qPrintable(nameOf(entry.exercise) + u" shows "_s + fill.name()));
        if (!offered) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!run.window(entry.exercise));
            QVERIFY(menu->isVisible());
        }
    }
    QStringList reached;
    for (int tab = 0; tab < 6; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(reached.count(u"Command4"_s) + reached.count(u"Command5"_s) == 6, qPrintable(reached.join(u' ')));
}

QTEST_MAIN(tst_StartMenu)
#include "tst_start_menu.moc"
