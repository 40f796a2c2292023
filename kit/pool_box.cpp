// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/pool_box.h"

#include "kit/focus_mark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PoolBox::PoolBox(QWidget *parent) : TextBox(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::ArrowCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
}

// A click is a press and a release of the left button on the box; text
// selection by dragging is of no use here and would only highlight digits.
void PoolBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        setFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void PoolBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

// The second press of a double click is not a click of its own: it would
// pick the box just emptied by the first one.
void PoolBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

void PoolBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void PoolBox::press()
{
    if (isEnabled())
        emit clicked();
}

// Space picks, as it presses a button; a held key does not pick again and
// again. Every other key does what it does in a read-only box.
void PoolBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            press();
        return;
    }
    TextBox::keyPressEvent(event);
}

void PoolBox::paintEvent(QPaintEvent *event)
{
    TextBox::paintEvent(event);
    if (focus_mark::shown(this)) {
        QPainter painter(this);
        focus_mark::draw(painter, this);
    }
}
