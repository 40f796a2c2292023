// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the program is a GUI program: it starts with no console, so
// what it tells on the command line (--help, --version, a wrong argument)
// goes where a Windows user looks for it: to the file or pipe its output
// was sent to (`numeri-relativi --version > versione.txt`), else to the
// console it was started from (cmd, PowerShell), else, started from
// Explorer or a shortcut, into a message box titled with the program's
// name.

#include "app/tell.h"

#include <string>

#include <windows.h>

namespace tell {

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

std::wstring wide(std::string_view utf8)
{
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), length);
    return text;
}

// A console takes the text as it is; a file or a pipe gets it in UTF-8.
void write(HANDLE to, std::string_view utf8)
{
    DWORD written = 0;
    if (GetFileType(to) == FILE_TYPE_CHAR) {
        const std::wstring text = wide(utf8);
        if (WriteConsoleW(to, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
            return;
    }
    WriteFile(to, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

// The program's name as it was started, for a message box's title:
// "numeri-relativi" for ...\numeri-relativi.exe.
std::wstring programName()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return {};
    std::wstring name(path, length);
    name.erase(0, name.find_last_of(L"\\/") + 1);
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0)
        name.erase(dot);
    return name;
}

} // namespace

void print(std::string_view utf8, Stream stream, std::string_view inABox)
{
    if (HANDLE to = destination(stream)) {
        write(to, utf8);
        if (!utf8.ends_with('\n'))
            write(to, "\n");
        return;
    }
    if (!inABox.empty())
        utf8 = inABox;
    // A message box has no use for the last line's end.
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r'))
        utf8.remove_suffix(1);
    const std::wstring text = wide(utf8);
    const std::wstring title = programName();
    MessageBoxW(nullptr, text.c_str(), title.empty() ? nullptr : title.c_str(),
                MB_OK | MB_TOPMOST | MB_SETFOREGROUND | (stream == Stream::Error ? MB_ICONERROR : MB_ICONINFORMATION));
}

void warn(std::string_view)
{
}

} // namespace tell
