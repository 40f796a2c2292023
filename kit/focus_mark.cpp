// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/focus_mark.h"

#include "kit/layout.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace focus_mark {

namespace {
constexpr int kWidth = 2;  // pixels at 100 %, before high-DPI scaling
constexpr int kDash = 3;   // dash length, in pen widths
constexpr int kInset = 1;  // from the control's edge
} // namespace

bool shown(const QWidget *control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

int width(const QWidget *control)
{
    return std::max(1, int(std::lround(kWidth * layout::factorOf(control))));
}

void draw(QPainter &painter, const QWidget *control)
{
    const double factor = layout::factorOf(control);
    const int pen = width(control);
    const double inset = std::lround(kInset * factor) + pen / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path: this keeps the whole of its width
    // inside the control.
    const QRectF path = QRectF(control->rect()).adjusted(inset, inset, -inset, -inset);
    QPen white(Qt::white, pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(white);
    painter.drawRect(path);
    // Dash lengths are in pen widths, so they grow with the pen.
    QPen black(Qt::black, pen, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    black.setDashPattern({double(kDash), double(kDash)});
    painter.setPen(black);
    painter.drawRect(path);
    painter.restore();
}

} // namespace focus_mark
