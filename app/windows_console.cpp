// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows_console.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include <windows.h>

namespace windows_console {

namespace {

// The output was given to the program by whoever started it: a file or a
// pipe (`numeri-relativi --version > version.txt`).
bool outputGiven()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return startup.dwFlags & STARTF_USESTDHANDLES;
}

} // namespace

void attachToParent()
{
    if (outputGiven() || GetConsoleWindow() || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (std::freopen("CONOUT$", "w", stdout))
        std::freopen("CONOUT$", "w", stderr);
}

void showError(const QString &message)
{
    if (outputGiven() || GetConsoleWindow()) {
        std::fputs(qPrintable(message + u'\n'), stderr);
        std::fflush(stderr);
        return;
    }
    const QString title = QCoreApplication::applicationName();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(message.utf16()),
                reinterpret_cast<const wchar_t *>(title.utf16()), MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
}

} // namespace windows_console
