// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/style.h"

#include "kit/layout.h"

#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {

// Fusion's frame of a group box: a picture drawn in nine pieces, below the
// title, as Fusion places it.
const QPixmap &groupBoxFrame()
{
    static const QPixmap frame = [] {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }();
    return frame;
}

constexpr int kFrameTopMargin = 3;     // Fusion's, above the frame and below a title
constexpr QMargins kFramePieces{6, 6, 6, 6};

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

bool ProgramStyle::magnifies(const QWidget *widget) const
{
    return widget && m_magnifying == 0 && layout::factorOf(widget) != 1.0
           && !layout::Sheet::unscaledSize(widget).isEmpty();
}

void ProgramStyle::drawMagnified(QPainter *painter, const QWidget *widget, QStyleOption &at100,
                                 const std::function<void()> &draw) const
{
    const QSize unscaled = layout::Sheet::unscaledSize(widget);
    painter->save();
    // From the size at 100 % exactly onto the size now: the zoomed table
    // rounds each edge to a whole pixel.
    painter->scale(double(widget->width()) / unscaled.width(), double(widget->height()) / unscaled.height());
    at100.rect = QRect(QPoint(0, 0), unscaled);
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() / layout::factorOf(widget));
    painter->setFont(font);
    at100.fontMetrics = QFontMetrics(font);
    ++m_magnifying;
    draw();
    --m_magnifying;
    painter->restore();
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == PE_PanelLineEdit && magnifies(widget) && option->rect == widget->rect()) {
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            QStyleOptionFrame at100 = *frame;
            at100.lineWidth = frame->lineWidth > 0 ? pixelMetric(PM_DefaultFrameWidth) : 0;
            drawMagnified(painter, widget, at100, [&] { drawPrimitive(element, &at100, painter, widget); });
            return;
        }
    }
    if (element != PE_FrameGroupBox || groupBoxFrame().isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
    const int top = titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
                                 + kFrameTopMargin
                           : kFrameTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), kFramePieces, groupBoxFrame());
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (control == CC_GroupBox && magnifies(widget) && option->rect == widget->rect()) {
        if (const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            QStyleOptionGroupBox at100 = *group;
            drawMagnified(painter, widget, at100, [&] { drawComplexControl(control, &at100, painter, widget); });
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// A box's frame and its text cursor are as thick as the zoom makes them.
int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if ((metric == PM_DefaultFrameWidth || metric == PM_TextCursorWidth) && qobject_cast<const QLineEdit *>(widget)
        && magnifies(widget))
        return int(std::lround(value * layout::factorOf(widget)));
    return value;
}
