// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tell.h"

#include <cstdio>

void tell::print(std::string_view utf8, Stream stream, std::string_view)
{
    std::fwrite(utf8.data(), 1, utf8.size(), stream == Stream::Error ? stderr : stdout);
}

void tell::warn(std::string_view utf8)
{
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fputc('\n', stderr);
}
