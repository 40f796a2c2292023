// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/store_ahead.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

std::int64_t pixelsOf(const QSize &size)
{
    return std::int64_t(size.width()) * size.height();
}

} // namespace

void StoreAhead::resized(std::int64_t pixels)
{
    if (pixels > m_madeFor || 2 * pixels <= m_madeFor)
        m_madeFor = pixels;
}

void StoreAhead::prepare(QWidget *window, const QSize &next)
{
    QBackingStore *store = window->backingStore();
    const QSize now = window->size();
    if (!store || store->size() != now || next.isEmpty())
        return;
    // The step just painted resized the store to the window.
    resized(pixelsOf(now));
    const std::int64_t needed = pixelsOf(next);
    if (needed <= m_madeFor && 2 * needed > m_madeFor)
        return;
    if (needed > pixelsOf(now)) {
        // Memory for the larger window, every page of it written once, and
        // kept for this one, which needs more than half of it.
        store->resize(next);
        resized(needed);
        const QRect whole(QPoint(), next);
        store->beginPaint(whole);
        if (QPaintDevice *device = store->paintDevice()) {
            QPainter painter(device);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(whole, window->palette().window());
        }
        store->endPaint();
    } else {
        // Memory made anew for this window, and so more than half of what
        // the smaller one needs: a store of a single pixel first lets the
        // old memory go.
        store->resize(QSize(1, 1));
        resized(1);
    }
    store->resize(now);
    resized(pixelsOf(now));
    // What the store held is gone: all of it painted again, which writes
    // every page of memory made for this window.
    window->repaint();
}
