// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/access.h"

#include "access/accessible_box.h"
#include "access/atspi_guard.h"
#include "access/focus_first.h"

#include <QAccessible>

void accessibility::install()
{
    QAccessible::installFactory(boxInterface);
    guardBridge(rangeExtents);
    tellFocusFirst();
}
