// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows makes a full-screen window fill its screen itself, there and
// then, and its windows' stores are memory of the program's own.

#include "board/window_system.h"

bool window_system::fillsFullScreenWindows()
{
    return true;
}

bool window_system::remakesStoreOnResize()
{
    return false;
}
