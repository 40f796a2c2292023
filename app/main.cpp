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

#ifdef Q_OS_WIN
// A text of the command line's, told where a Windows user looks for it.
void tell(const QString &text, bool refusal)
{
    windows_console::print(text.toStdString(),
                           refusal ? windows_console::Stream::Error : windows_console::Stream::Output);
}
#else
void tell(const QString &text, bool refusal)
{
    std::fputs(text.toUtf8().constData(), refusal ? stderr : stdout);
}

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
    // As QCommandLineParser::process(), which would print on a console that
    // a GUI program does not have.
    const QString name = QApplication::applicationName();
    if (!parser.parse(app.arguments())) {
        tell(name + QStringLiteral(": ") + parser.errorText(), true);
        std::exit(EXIT_FAILURE);
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        tell(parser.helpText(), false);
        std::exit(EXIT_SUCCESS);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        tell(name + u' ' + QApplication::applicationVersion(), false);
        std::exit(EXIT_SUCCESS);
    }
#else
    parser.process(app);
#endif
    if (!parser.positionalArguments().isEmpty()) {
        tell(QStringLiteral("%1: Argomento inatteso '%2'.\n")
                 .arg(QApplication::applicationName(), parser.positionalArguments().constFirst()),
             true);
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
