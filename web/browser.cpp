// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/browser.h"

#include "web/held_input.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QTranslator>

namespace browser {

void setUp()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/web/fonts/LiberationSans-Bold.ttf"));
    auto *qtItalian = new QTranslator(QCoreApplication::instance());
    if (qtItalian->load(QStringLiteral(":/web/translations/qtbase_it.qm")))
        QCoreApplication::installTranslator(qtItalian);
    holdInputWhilePausesWait();
}

} // namespace browser

namespace {
void setUpBrowser()
{
    browser::setUp();
}
} // namespace

// Runs as the application object is made, before main() builds any window.
Q_COREAPP_STARTUP_FUNCTION(setUpBrowser)
