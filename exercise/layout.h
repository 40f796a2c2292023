// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Geometry is written in twips (1/1440 inch), the unit of every window's
// layout table; toPixels() is the one place that knows how twips map to
// Qt's device-independent pixels. High-DPI scaling is left to Qt.

#include "numeri_facts.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

namespace layout {

constexpr double kTwipsPerPixel = facts::kTwipsPerPixel;

struct Point { int x = 0; int y = 0; };
struct Size  { int width = 0; int height = 0; };
struct Rect  { Point at; Size size; };

int toPixels(int twips);
QSize toPixels(Size size);
QRect toPixels(Rect rect);

// Colours are written as 0x00BBGGRR, red in the low byte.
QColor bgr(std::uint32_t value);

// Fonts are bold throughout. A face the machine lacks is stood in for by
// one of the same widths, or else by a close sans serif.
enum class Face { SansSerif, Arial };
struct Font { Face face = Face::SansSerif; double points = 8.25; };
QFont toFont(Font font);

// Whether `font` has the widths the layout tables were drawn for: every
// text then fits its box by design.
bool hasDesignedWidths(const QFont &font);

} // namespace layout
