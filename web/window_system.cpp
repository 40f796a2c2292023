// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's answers to what the board asks of the window system
// (board/window_system.h), built into the board's library. Qt fills the
// page with a full-screen window only a frame later, and a click in between
// would land outside the window: the program sets the geometry itself, as
// on a bare X server. The stores are no memory shared with a server.

#include "board/window_system.h"

bool window_system::fillsFullScreenWindows()
{
    return false;
}

bool window_system::remakesStoreOnResize()
{
    return false;
}
