#include "exercise/pool_box.h"

#include <QMouseEvent>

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
