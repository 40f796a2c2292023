// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// On Windows the program is a GUI program: it starts with no console, so
// what it tells on the command line (--help, --version, a wrong argument)
// goes where a Windows user looks for it: to the file or pipe its output
// was sent to (`numeri-relativi --version > versione.txt`), else to the
// console it was started from (cmd, PowerShell), else, started from
// Explorer or a shortcut, into a message box titled with the program's
// name. It needs nothing of Qt, so it serves before the application is
// made.

#include <string_view>

namespace windows_console {

enum class Stream {
    Output, // what was asked for: the help, the version
    Error,  // a refusal
};

// Tells a text in UTF-8, as printing it on the stream would on Linux.
void print(std::string_view utf8, Stream stream);

} // namespace windows_console
