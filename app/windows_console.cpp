// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows_console.h"

#include <QFileInfo>
#include <QString>

#include <windows.h>

namespace windows_console {

namespace {

bool usable(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Where the text goes: the standard output or error given to the program,
// or the console of the process that started it; null for neither.
HANDLE destination(Stream stream)
{
    HANDLE given = GetStdHandle(stream == Stream::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (usable(given))
        return given;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return nullptr;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    return usable(console) ? console : nullptr;
}

// A console takes the text as it is; a file or a pipe gets it in UTF-8.
void write(HANDLE to, std::string_view utf8)
{
    DWORD written = 0;
    if (GetFileType(to) == FILE_TYPE_CHAR) {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (WriteConsoleW(to, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr))
            return;
    }
    WriteFile(to, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

// The program's name as it was started, for a message box's title.
QString programName()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return QString();
    return QFileInfo(QString::fromWCharArray(path, static_cast<qsizetype>(length))).completeBaseName();
}

} // namespace

void print(std::string_view utf8, Stream stream)
{
    if (HANDLE to = destination(stream)) {
        write(to, utf8);
        if (!utf8.ends_with('\n'))
            write(to, "\n");
        return;
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).trimmed();
    const QString title = programName();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
                title.isEmpty() ? nullptr : reinterpret_cast<const wchar_t *>(title.utf16()),
                MB_OK | MB_TOPMOST | MB_SETFOREGROUND | (stream == Stream::Error ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace windows_console
