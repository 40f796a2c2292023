// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows_console.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <cstdlib>

#include <windows.h>

using namespace Qt::Literals::StringLiterals;

namespace windows_console {

namespace {

bool usable(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Where the text goes: the standard output or error given to the program,
// or the console of the process that started it; null for neither.
HANDLE destination(DWORD standard)
{
    HANDLE given = GetStdHandle(standard);
    if (usable(given))
        return given;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return nullptr;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    return usable(console) ? console : nullptr;
}

// A console takes the text as it is; a file or a pipe gets it in UTF-8.
void write(HANDLE to, const QString &text)
{
    DWORD written = 0;
    if (GetFileType(to) == FILE_TYPE_CHAR
        && WriteConsoleW(to, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr))
        return;
    const QByteArray bytes = text.toUtf8();
    WriteFile(to, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void tell(const QString &text, bool error)
{
    if (HANDLE to = destination(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        write(to, text.endsWith(u'\n') ? text : text + u'\n');
        return;
    }
    const QString title = QCoreApplication::applicationName();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.trimmed().utf16()),
                reinterpret_cast<const wchar_t *>(title.utf16()),
                MB_OK | MB_TOPMOST | MB_SETFOREGROUND | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace

void process(QCommandLineParser &parser, const QCoreApplication &app)
{
    if (!parser.parse(app.arguments())) {
        showError(QCoreApplication::applicationName() + u": "_s + parser.errorText());
        std::exit(EXIT_FAILURE);
    }
    if (parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s)) {
        tell(parser.helpText(), false);
        std::exit(EXIT_SUCCESS);
    }
    if (parser.isSet(u"version"_s)) {
        tell(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion(), false);
        std::exit(EXIT_SUCCESS);
    }
}

void showError(const QString &message)
{
    tell(message, true);
}

} // namespace windows_console
