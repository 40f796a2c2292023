// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// On Windows the program is a GUI program: it starts with no console, so
// what it tells on the command line (--help, --version, a wrong argument)
// goes where a Windows user looks for it: to the file or pipe its output
// was sent to (`numeri-relativi --version > versione.txt`), else to the
// console it was started from (cmd, PowerShell), else, started from
// Explorer or a shortcut, into a message box.

class QCommandLineParser;
class QCoreApplication;
class QString;

namespace windows_console {

// As QCommandLineParser::process(): --help and --version are told and end
// the program, and so does an unknown option, with status 1.
void process(QCommandLineParser &parser, const QCoreApplication &app);

// Tells a wrong command line.
void showError(const QString &message);

} // namespace windows_console
