// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "exercise/accessible_box.h"
#include "exercise/layout.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <initializer_list>

namespace {

QIcon iconWithSizes(std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/numeri-relativi-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Every size the desktop may ask for, so that no size is scaled from another
// and blurred (a 2x screen asks for 32 px where 1x wants 16). The window
// system is given every picture of a window's icon when the window appears,
// and decoding the large ones costs about as much as all the rest of the
// start-up: so the first window appears with the two small ones, and gets
// the whole icon as soon as it has been painted.
class WholeIconOnceShown : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(iconWithSizes({16, 22, 24, 32, 48, 64, 128, 256}));
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void setUpApplication()
{
    accessibility::install();
    QApplication::setApplicationName(QStringLiteral("numeri-relativi"));
    // The name of the desktop entry, without ".desktop": it ties the windows
    // to their launcher and to the software centre's entry.
    QApplication::setDesktopFileName(QStringLiteral("it.numerirelativi.NumeriRelativi"));
    // One style everywhere, so that every school computer shows the windows
    // the same and the flat fills are not shaded by a theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    layout::installFontSubstitutes();
    // Qt's own texts (the answer box's context menu, for one) in Italian like
    // the rest of the program, whatever the language of the system.
    auto *qtItalian = new QTranslator(qApp);
    if (qtItalian->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtItalian);
    QApplication::setWindowIcon(iconWithSizes({16, 32}));
    QCoreApplication::instance()->installEventFilter(new WholeIconOnceShown);
}
