// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/corner_button.h"

#include "kit/layout.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// A light grey, as the window's background is; the sign drawn on it in the
// buttons' text colour.
constexpr std::uint32_t kFill = 0x00D0D0D0;
} // namespace

CornerButton::CornerButton(Sign sign, const QString &name, const QString &accessibleName, QWidget *parent)
    : FlatButton(QString(), layout::bgr(kFill), parent), m_sign(sign)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
}

void CornerButton::paintEvent(QPaintEvent *event)
{
    FlatButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = QRectF(rect()).adjusted(width() * 0.28, height() * 0.28, -width() * 0.28, -height() * 0.28);
    QPen pen(palette().color(QPalette::ButtonText), std::max(2.0, width() / 14.0), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath path;
    if (m_sign == Sign::Close) {
        path.moveTo(square.topLeft());
        path.lineTo(square.bottomRight());
        path.moveTo(square.topRight());
        path.lineTo(square.bottomLeft());
    } else {
        // Each corner's arms run from the corner a third of the way towards
        // the middle, as the page's own sign has them.
        const double arm = square.width() / 3;
        const QPointF middle = square.center();
        for (const QPointF &corner : {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()}) {
            const double dx = corner.x() < middle.x() ? 1 : -1;
            const double dy = corner.y() < middle.y() ? 1 : -1;
            const QPointF inner(corner.x() + dx * arm, corner.y() + dy * arm);
            path.moveTo(inner.x(), corner.y());
            path.lineTo(inner);
            path.lineTo(corner.x(), inner.y());
        }
    }
    painter.drawPath(path);
}
