// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows makes a full-screen window fill its screen itself, there and then.
// In the browser Qt fills the page with it only a frame later, and a click
// in between would land outside the window: the program sets the geometry
// itself, as on a bare X server. Neither store is memory shared with a
// server.

#include "board/window_system.h"

#include <QtGlobal>

bool window_system::fillsFullScreenWindows()
{
#ifdef Q_OS_WASM
    return false;
#else
    return true;
#endif
}

bool window_system::remakesStoreOnResize()
{
    return false;
}
