// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// On Windows the program is a GUI program: it starts with no console, and
// what it prints on the command line (--help, --version, a wrong argument)
// would go nowhere. Started from a console (cmd, PowerShell), it writes
// there; with its output sent to a file or a pipe, there; started from
// Explorer or a shortcut, it shows the text in a message box instead, as
// Qt's own command-line parser does for --help and --version.

class QString;

namespace windows_console {

// Connects the standard output and error to the console of the process
// that started the program, when they go nowhere and there is one.
void attachToParent();

// Tells the user of a wrong command line.
void showError(const QString &message);

} // namespace windows_console
