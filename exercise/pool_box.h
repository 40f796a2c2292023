#pragma once

#include "exercise/text_box.h"

// A pool box: a read-only box that a pupil clicks to move its number into
// the schema. It shows the arrow pointer, since nothing is typed here.
// Like any disabled widget it receives no mouse events while disabled, so
// a click on a locked pool is lost rather than handled later.
class PoolBox : public TextBox
{
    Q_OBJECT
public:
    explicit PoolBox(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
