// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/flat_button.h"

#include "kit/focus_mark.h"
#include "kit/layout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

FlatButton::FlatButton(const QString &caption, const QColor &fill, QWidget *parent)
    : QPushButton(caption, parent), m_fill(fill)
{
    setAutoDefault(false);
    setDefault(false);
}

void FlatButton::setOffered(bool offered)
{
    m_offered = offered;
    setEnabled(offered);
    update();
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect all = rect();
    // A pressed button shows a darker fill and a sunken edge, so a click is
    // seen even though the face stays flat.
    // The edge and the caption's shift are a pixel at 100 % and grow with
    // the zoom.
    const int pixel = std::max(1, int(std::lround(layout::factorOf(this))));
    // A button not offered keeps a quarter of its colour, over the
    // window's grey.
    QColor fill = isDown() ? m_fill.darker(120) : m_fill;
    if (!m_offered) {
        const QColor grey = palette().color(QPalette::Window);
        fill = QColor((fill.red() + 3 * grey.red()) / 4, (fill.green() + 3 * grey.green()) / 4,
                      (fill.blue() + 3 * grey.blue()) / 4);
    }
    painter.fillRect(all, fill);
    if (isDown()) {
        const QColor edge = palette().color(QPalette::Shadow);
        for (const QRect &side : {QRect(0, 0, all.width(), pixel), QRect(0, all.height() - pixel, all.width(), pixel),
                                  QRect(0, 0, pixel, all.height()), QRect(all.width() - pixel, 0, pixel, all.height())})
            painter.fillRect(side, edge);
    }

    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.setFont(font());
    const QRect label = isDown() ? all.translated(pixel, pixel) : all;
    painter.drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (focus_mark::shown(this))
        focus_mark::draw(painter, this);
}
