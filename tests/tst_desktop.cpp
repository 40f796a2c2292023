// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop sees of the program besides its windows' contents: Qt's
// own texts in Italian whatever the system's language, the window icon at
// every size, and the application id that ties the windows to their
// launcher. Run under several LANG values (tests/packaging/packaging.cmake).

#include "support/pupil.h"

#include "numeri_facts.h"

#include <QApplication>
#include <QMenu>
#include <QWindow>

#include <memory>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

class tst_Desktop : public QObject
{
    Q_OBJECT
private slots:
    void answerBoxMenuIsItalian();
    void windowIconHasEverySize();
    void desktopFileNameIsTheApplicationId();
};

// An action's text as the menu shows it, without its mnemonic marker and
// its shortcut.
static QString shownText(const QAction *action)
{
    QString text = action->text().section(u'\t', 0, 0);
    return text.remove(u'&');
}

void tst_Desktop::answerBoxMenuIsItalian()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    QLineEdit *answer = box(window, u"Text20"_s);
    QVERIFY(answer);
    answer->setText(u"12"_s);
    const std::unique_ptr<QMenu> menu(answer->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << shownText(action);
    }
    QCOMPARE(texts, (QStringList{u"Annulla"_s, u"Rifai"_s, u"Taglia"_s, u"Copia"_s, u"Incolla"_s,
                                 u"Elimina"_s, u"Seleziona tutto"_s}));
}

// Once the first window has been painted, every window's icon, as the
// window manager gets it, has every size.
void tst_Desktop::windowIconHasEverySize()
{
    Run run;
    QWidget *menu = run.menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTRY_COMPARE(menu->windowHandle()->icon().availableSizes().size(), qsizetype(facts::kWindowIconSizes.size()));
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    for (const QWidget *shown : {menu, static_cast<QWidget *>(window)}) {
        const QIcon icon = shown->windowHandle()->icon();
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes.size(), qsizetype(facts::kWindowIconSizes.size()));
        for (int size : facts::kWindowIconSizes) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(u"no %1 px picture"_s.arg(size)));
            QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
        }
    }
}

void tst_Desktop::desktopFileNameIsTheApplicationId()
{
    Run run;
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromUtf16(facts::kAppId));
}

QTEST_MAIN(tst_Desktop)
#include "tst_desktop.moc"
