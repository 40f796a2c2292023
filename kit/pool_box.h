// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kit/text_box.h"

// A pool box: a read-only box that a pupil clicks, or presses Space on, to
// move its number into the schema. It shows the arrow pointer, since
// nothing is typed here.
// Like any disabled widget it receives no mouse events while disabled, so
// a click on a locked pool is lost rather than handled later.
class PoolBox : public TextBox
{
    Q_OBJECT
public:
    explicit PoolBox(QWidget *parent = nullptr);

    // Picks the box's number, as a click does; nothing while the pool is
    // locked. Space on the focused box and assistive technology's press
    // action come here.
    void press();

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
