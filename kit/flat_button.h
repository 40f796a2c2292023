// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button painted as one even fill of its own colour, edge to edge,
// with its caption in the theme's button text colour. The platform style
// would shade it instead, and a pupil is told to press "the red button".
class FlatButton : public QPushButton
{
    Q_OBJECT
public:
    FlatButton(const QString &caption, const QColor &fill, QWidget *parent = nullptr);

    // A button the school has not offered: disabled, and its fill greyed,
    // unlike a button that a pause only locks for a moment, which keeps its
    // colour.
    void setOffered(bool offered);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    bool m_offered = true;
};
