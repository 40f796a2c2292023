// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program sets up in the browser, before its first window, besides
// what it sets up everywhere (app/application.h): the face it draws with and
// Qt's Italian, both compiled in, since the browser has neither; and the
// holding of input that comes while a pause waits (web/held_input.h).
namespace browser {
void setUp();
} // namespace browser
