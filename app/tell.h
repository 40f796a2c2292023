// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the command line's texts go: the help and the version to standard
// output, a refusal to standard error; on Windows where a Windows user
// looks for them (tell_windows.cpp). Needs nothing of Qt.

#include <string_view>

namespace tell {

enum class Stream {
    Output, // what was asked for: the help, the version
    Error,  // a refusal
};

// Tells a text in UTF-8, as printing it on the stream would on Linux; where
// it goes into a message box, `inABox` instead, unless that is empty.
void print(std::string_view utf8, Stream stream, std::string_view inABox = {});
// A fault the program goes on after (a broken preset), one line: on
// standard error on Linux; on Windows, where a program with windows has no
// console, nowhere (--preset lists them there).
void warn(std::string_view utf8);

} // namespace tell
