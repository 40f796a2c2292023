// Start-up and the moves between the start menu and the exercise windows.

#include "support/pupil.h"

#include <QApplication>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

class tst_StartMenu : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheMenuAlone();
    void eachButtonOpensItsExercise_data();
    void eachButtonOpensItsExercise();
    void menuAndBackKeepsEverything();
    void closeBoxOfAnExerciseActsAsMenu();
};

static QList<QWidget *> visibleWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown << w;
    }
    return shown;
}

void tst_StartMenu::startsWithTheMenuAlone()
{
    Run run;
    QCOMPARE(visibleWindows(), QList<QWidget *>{&run.menu()});
    QCOMPARE(run.menu().windowTitle(), u"Numeri Relativi"_s);
    QVERIFY(QTest::qWaitForWindowActive(&run.menu()));
    QCOMPARE(QApplication::focusWidget(), control(&run.menu(), u"Command1"_s));
    for (int e = 0; e < 5; ++e)
        QVERIFY(!run.windows.exercise(Exercise(e)));
}

void tst_StartMenu::eachButtonOpensItsExercise_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Concordi") << Exercise::Concordi << u"Scelta di Numeri Relativi Concordi"_s;
    QTest::newRow("Discordi") << Exercise::Discordi << u"Scelta Numeri Relativi Discordi"_s;
    QTest::newRow("Confronto") << Exercise::Confronto << u"Confronto di Numeri Relativi"_s;
    QTest::newRow("Somma") << Exercise::Somma << u"Somma di Numeri Relativi"_s;
    QTest::newRow("Differenza") << Exercise::Differenza << u"Differenza di Numeri Relativi"_s;
}

void tst_StartMenu::eachButtonOpensItsExercise()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, caption);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(visibleWindows(), QList<QWidget *>{window});
    QVERIFY(window->isLoaded());
    // No other exercise window came into being with it.
    for (int e = 0; e < 5; ++e) {
        if (Exercise(e) != exercise)
            QVERIFY(!run.windows.exercise(Exercise(e)));
    }

    run.backToMenu(window);
    QCOMPARE(visibleWindows(), QList<QWidget *>{&run.menu()});
    QCOMPARE(run.open(exercise), window);
    QCOMPARE(visibleWindows(), QList<QWidget *>{window});
}

void tst_StartMenu::menuAndBackKeepsEverything()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    const QStringList pool = poolTexts(window);
    clickPool(window, 3);
    QCOMPARE(text(window, u"Text13"_s), pool[2]);
    run.backToMenu(window);
    QVERIFY(window->isHidden());
    QCOMPARE(run.open(Exercise::Concordi), window);
    QStringList expected = pool;
    expected[2].clear();
    QCOMPARE(poolTexts(window), expected);
    QCOMPARE(text(window, u"Text13"_s), pool[2]);
    QCOMPARE(window->pickCount(), 1);
}

void tst_StartMenu::closeBoxOfAnExerciseActsAsMenu()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Somma);
    const QStringList pool = poolTexts(window);
    QVERIFY(window->close() == false);
    QVERIFY(window->isHidden());
    QCOMPARE(visibleWindows(), QList<QWidget *>{&run.menu()});
    QCOMPARE(run.open(Exercise::Somma), window);
    QCOMPARE(poolTexts(window), pool);
}

QTEST_MAIN(tst_StartMenu)
#include "tst_start_menu.moc"
