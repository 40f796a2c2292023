// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// Fusion's frame of a group box: a picture drawn in nine pieces, below the
// title, as Fusion places it.
const QPixmap &groupBoxFrame()
{
    // Filled at the first call, not at program start, because a QPixmap needs the application
    // object. A failed read leaves it null, which drawPrimitive checks.
    static const QPixmap frame = [] {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }();
    return frame;
}

constexpr int kFrameTopMargin = 3;     // Fusion's, above the frame and below a title
// The corners keep their 6 by 6 pixels; only the edges and the middle stretch.
constexpr QMargins kFramePieces{6, 6, 6, 6};

} // namespace

// The proxy takes ownership of the created style.
ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || groupBoxFrame().isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
    const int top = titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight),
                                      option->fontMetrics.height()) + kFrameTopMargin
                           : kFrameTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), kFramePieces, groupBoxFrame());
}
