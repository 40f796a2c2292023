// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/browser.h"

#include "board/presentation.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFontDatabase>

#include <emscripten.h>

namespace {

// In the browser the windows are always at the board, where Somma and
// Differenza type with their own keypad. Qt's input context would also open
// a tablet's on-screen keyboard over half of the page each time the answer
// box is touched; without one, a real keyboard still types. Read when the
// application is made, so set before main().
void withoutOnScreenKeyboard()
{
    qputenv("QT_IM_MODULE", "none");
}
Q_CONSTRUCTOR_FUNCTION(withoutOnScreenKeyboard)

// The page's own way to it (web/page/loader.js), which its button takes too.
EM_JS(void, askPageForFullScreen, (), {
    const page = globalThis.numeriRelativi;
    if (page && typeof page.toggleFullScreen === 'function')
        page.toggleFullScreen();
});

} // namespace

namespace browser {

void toggleRealFullScreen()
{
    askPageForFullScreen();
}

} // namespace browser

namespace {
void setUpBrowser()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/web/fonts/LiberationSans-Bold.ttf"));
    // The windows always fill the page; what F11 can still give is the
    // whole screen, which only the browser has.
    Presentation::keepFullScreen(browser::toggleRealFullScreen);
}
} // namespace

// Runs as the application object is made, before main() builds any window.
Q_COREAPP_STARTUP_FUNCTION(setUpBrowser)
