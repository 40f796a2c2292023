// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mark that shows which control has the keyboard focus, on the flat
// buttons and the pool boxes. Their fills are strong colours (blue, red,
// green) on which the style's thin focus frame all but disappears.

class QPainter;
class QRect;
class QWidget;

namespace focus_mark {

// Whether `control` shows the mark now: it has the focus, and the pupil has
// moved the focus with the keyboard in this window. A pupil who uses only
// the mouse never sees it.
bool shown(const QWidget *control);

// How wide the mark is on `control`, in pixels: it grows with the zoom.
int width(const QWidget *control);

// A frame of black and white dashes just inside `control`'s rectangle:
// whatever the fill under it, one of the two colours stands out from it by
// at least 4.5 to 1.
void draw(QPainter &painter, const QWidget *control);

} // namespace focus_mark
