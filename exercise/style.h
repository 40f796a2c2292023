// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The program's style: Fusion, the same on every school computer, so that
// the flat fills are not shaded by a theme. It draws the score board's frame
// from Fusion's own picture, read once as the PNG it is; Fusion would read it
// at every first paint of a window, asking every image plugin about it.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
