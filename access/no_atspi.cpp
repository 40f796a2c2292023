// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where Qt has no AT-SPI bridge (Windows, the browser, a Qt without D-Bus):
// no bridge to guard, and no event to tell with its text.

#include "access/atspi_events.h"
#include "access/atspi_guard.h"

void accessibility::guardBridge(RangeExtents) {}

bool accessibility::tellChange(QAccessibleInterface *, Property, const QString &)
{
    return false;
}
