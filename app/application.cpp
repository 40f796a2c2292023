// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "exercise/accessible_box.h"
#include "exercise/layout.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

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
    // Every size the desktop may ask for, so that no size is scaled from
    // another and blurred (a 2x screen asks for 32 px where 1x wants 16).
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/numeri-relativi-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}
