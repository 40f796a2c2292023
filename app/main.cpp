// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/window_registry.h"

#include <QApplication>
#include <QCommandLineParser>

#ifdef Q_OS_WIN
#include "app/windows_console.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

#ifndef Q_OS_WIN
// Whether the command line asks only for a text (--help, --version).
bool onlyPrints(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}
#endif

// Takes --help and --version, and refuses anything else; Qt has already
// taken its own options (-platform, -style, ...) out of the arguments.
void readCommandLine(const QApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Esercizi sui numeri relativi per la scuola."));
    parser.addHelpOption();
    parser.addVersionOption();
#ifdef Q_OS_WIN
    // Where a Windows program tells them (app/windows_console.h).
    windows_console::process(parser, app);
#else
    parser.process(app);
#endif
    if (!parser.positionalArguments().isEmpty()) {
#ifdef Q_OS_WIN
        windows_console::showError(QStringLiteral("%1: Argomento inatteso '%2'.")
                                       .arg(QApplication::applicationName(), parser.positionalArguments().constFirst()));
#else
        std::fprintf(stderr, "%s: Argomento inatteso '%s'.\n", qPrintable(QApplication::applicationName()),
                     qPrintable(parser.positionalArguments().constFirst()));
#endif
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char *argv[])
{
#ifndef Q_OS_WIN
    // A text needs no windows: on Qt's offscreen platform it prints on a
    // terminal without a display too.
    if (onlyPrints(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    setUpApplication();
    if (QApplication::arguments().size() > 1)
        readCommandLine(app);
    WindowRegistry windows;
    windows.showStartMenu();
    return QApplication::exec();
}
