// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows and the browser make a full-screen window fill its screen, or the
// page, themselves.

#include "board/window_system.h"

bool window_system::fillsFullScreenWindows()
{
    return true;
}
