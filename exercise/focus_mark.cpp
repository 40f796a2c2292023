// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/focus_mark.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace focus_mark {

namespace {
constexpr int kWidth = 2;  // pixels, before high-DPI scaling
constexpr int kDash = 3;   // dash length, in pen widths
constexpr int kInset = 1;  // from the control's edge
} // namespace

bool shown(const QWidget *control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void draw(QPainter &painter, const QRect &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path: this keeps both pixels of its width
    // inside the area.
    const QRectF path = QRectF(area).adjusted(kInset + kWidth / 2.0, kInset + kWidth / 2.0,
                                              -(kInset + kWidth / 2.0), -(kInset + kWidth / 2.0));
    QPen white(Qt::white, kWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(white);
    painter.drawRect(path);
    QPen black(Qt::black, kWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    black.setDashPattern({double(kDash), double(kDash)});
    painter.setPen(black);
    painter.drawRect(path);
    painter.restore();
}

} // namespace focus_mark
