// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/flat_button.h"

#include "exercise/focus_mark.h"

#include <QPainter>

FlatButton::FlatButton(const QString &caption, const QColor &fill, QWidget *parent)
    : QPushButton(caption, parent), m_fill(fill)
{
    setAutoDefault(false);
    setDefault(false);
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect all = rect();
    // A pressed button shows a darker fill and a sunken edge, so a click is
    // seen even though the face stays flat.
    painter.fillRect(all, isDown() ? m_fill.darker(120) : m_fill);
    if (isDown()) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(all.adjusted(0, 0, -1, -1));
    }

    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.setFont(font());
    const QRect label = isDown() ? all.translated(1, 1) : all;
    painter.drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (focus_mark::shown(this))
        focus_mark::draw(painter, all);
}
