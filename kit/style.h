// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

#include <functional>

// The program's style: Fusion, the same on every school computer, so that
// the flat fills are not shaded by a theme.
//
// At a zoom it draws the boxes' frames and the score board as Fusion draws
// them at 100 %, magnified: lines, corners and margins grow with the
// window, as they would on a screen scaled by Qt, while the text, laid out
// at its own zoomed size, stays sharp.
//
// It also draws the score board's frame from Fusion's own picture, read once
// as the PNG it is; Fusion would read it at every first paint of a window,
// asking every image plugin about it.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    // Runs `draw` with `painter` magnified from `widget`'s size at 100 % to
    // its size now, `at100`'s rectangle the widget's at 100 %.
    void drawMagnified(QPainter *painter, const QWidget *widget, QStyleOption &at100,
                       const std::function<void()> &draw) const;
    bool magnifies(const QWidget *widget) const;

    // Inside a magnified drawing, everything is drawn as at 100 %.
    mutable int m_magnifying = 0;
};
