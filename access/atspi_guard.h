// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QAccessibleInterface;

namespace accessibility {

// The rectangle of the characters from a start offset up to an end offset
// (-1: the end of the text), in screen coordinates.
using RangeExtents = QRect (*)(QAccessibleInterface *iface, int startOffset, int endOffset);

// Puts the program's own answers in front of Qt's AT-SPI bridge for the
// calls that the bridge answers in time or memory that grows with their
// arguments rather than with the text: GetRangeExtents from `extents`, and
// InsertText with no more than the text it brings. Nothing where there is
// no such bridge. Call once, with the application made.
void guardBridge(RangeExtents extents);

} // namespace accessibility
