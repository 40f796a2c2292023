// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A zoom step resizes a window, and on X11 Qt then gives its backing store
// new shared memory, whose every page the step's paint has to fault in: at
// 400 % and 500 % on a 4K screen that alone takes longer than a frame. Once
// a step has been painted, the store is readied for the step that is likely
// next, memory and all, and the window painted again into it; the next step
// then paints into memory that is already there.
//
// Qt keeps a store's memory while the window needs no more of it and more
// than half; it makes new memory for a larger window, or for one that needs
// half or less.

#include <QSize>

#include <cstdint>

class QWidget;

class StoreAhead
{
public:
    // Readies `window`'s store for `next`, the size of the step after this
    // one, larger or smaller, unless Qt would keep what it has for it.
    void prepare(QWidget *window, const QSize &next);

private:
    // A resize of the store to `pixels`, under Qt's rule for its memory.
    void resized(std::int64_t pixels);

    // The pixels the store's memory was last made for: nothing yet.
    std::int64_t m_madeFor = 0;
};
