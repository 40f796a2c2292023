// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program sets up once, before its first window: the style, the
// font fallbacks and the icon (its other sizes once a first window has
// been painted). The tests set up the same.
void setUpApplication();
