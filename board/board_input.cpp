// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_input.h"

#include "board/presentation.h"
#include "board/scaled_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNotch = 120;            // a mouse wheel's step, in eighths of a degree
constexpr double kPinchStep = 1.25;    // the fingers' distance grown or shrunk by this much makes a step

double distance(const QEventPoint &a, const QEventPoint &b)
{
    const QPointF d = a.globalPosition() - b.globalPosition();
    return std::hypot(d.x(), d.y());
}

} // namespace

BoardInput::BoardInput(Presentation &presentation, QObject *parent)
    : QObject(parent), m_presentation(presentation)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void BoardInput::zoomIn(const ScaledWindow *window)
{
    if (m_presentation.fullScreen())
        return;
    const auto next = std::upper_bound(Presentation::kSteps.begin(), Presentation::kSteps.end(), window->zoomShown());
    if (next != Presentation::kSteps.end() && window->fitsAt(*next))
        m_presentation.setZoom(*next);
}

void BoardInput::zoomOut(const ScaledWindow *window)
{
    if (m_presentation.fullScreen())
        return;
    const auto shown = std::lower_bound(Presentation::kSteps.begin(), Presentation::kSteps.end(), window->zoomShown());
    if (shown != Presentation::kSteps.begin())
        m_presentation.setZoom(*std::prev(shown));
}

void BoardInput::resetZoom()
{
    if (!m_presentation.fullScreen())
        m_presentation.setZoom(Presentation::kSteps.front());
}

bool BoardInput::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        ScaledWindow *window = ScaledWindow::followingOf(watched, &m_presentation);
        if (!window)
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        // "+" is shifted on some keyboards and not on others, and the keypad's
        // keys carry a modifier of their own: neither counts.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (key->key() == Qt::Key_F11 && modifiers == Qt::NoModifier) {
            if (auto *platforms = Presentation::platformFullScreen())
                platforms();
            else
                m_presentation.setFullScreen(!m_presentation.fullScreen());
            return true;
        }
        if (modifiers != Qt::ControlModifier)
            break;
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomIn(window);
            return true;
        case Qt::Key_Minus:
            zoomOut(window);
            return true;
        case Qt::Key_0:
            resetZoom();
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        ScaledWindow *window = ScaledWindow::followingOf(watched, &m_presentation);
        if (!window || !(wheel->modifiers() & Qt::ControlModifier))
            break;
        m_wheel += wheel->angleDelta().y();
        for (; m_wheel >= kNotch; m_wheel -= kNotch)
            zoomIn(window);
        for (; m_wheel <= -kNotch; m_wheel += kNotch)
            zoomOut(window);
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Touches come to a window's QWindow first; the widgets take none.
        if (auto *qwindow = qobject_cast<QWindow *>(watched)) {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->windowHandle() == qwindow) {
                    if (ScaledWindow *window = ScaledWindow::followingOf(top, &m_presentation))
                        return touch(window, static_cast<QTouchEvent *>(event));
                }
            }
        }
        break;
    default:
        break;
    }
    return false;
}

// One finger taps and drags as the mouse clicks and drags, on whatever lies
// under it. A second finger makes a pinch instead: the first finger's press
// is let go away from every control, so nothing is clicked, and the fingers
// spreading or closing zoom a step at a time.
bool BoardInput::touch(ScaledWindow *window, QTouchEvent *event)
{
    event->accept();
    const QList<QEventPoint> &points = event->points();
    if (event->type() == QEvent::TouchBegin) {
        m_pinchStart.reset();
        m_pressed = nullptr;
    }
    if (points.isEmpty())
        return true;

    if (!m_pinchStart && points.size() >= 2 && event->type() != QEvent::TouchEnd
        && event->type() != QEvent::TouchCancel) {
        m_pinchStart = distance(points[0], points[1]);
        releaseAway(event);
        return true;
    }
    if (m_pinchStart) {
        if (points.size() >= 2 && event->type() == QEvent::TouchUpdate) {
            const double now = distance(points[0], points[1]);
            if (*m_pinchStart > 0 && now / *m_pinchStart >= kPinchStep) {
                zoomIn(window);
                m_pinchStart = now;
            } else if (now > 0 && *m_pinchStart / now >= kPinchStep) {
                zoomOut(window);
                m_pinchStart = now;
            }
        }
        if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel)
            m_pinchStart.reset();
        return true;
    }

    const QEventPoint &finger = points.constFirst();
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const QPoint at = window->mapFromGlobal(finger.globalPosition().toPoint());
        QWidget *under = window->childAt(at);
        m_pressed = under ? under : window;
        window->tapped(m_pressed);
        giveFocus(m_pressed, finger);
        sendMouse(QEvent::MouseButtonPress, finger.globalPosition(), event);
        break;
    }
    case QEvent::TouchUpdate:
        sendMouse(QEvent::MouseMove, finger.globalPosition(), event);
        break;
    case QEvent::TouchEnd:
        sendMouse(QEvent::MouseButtonRelease, finger.globalPosition(), event);
        m_pressed = nullptr;
        break;
    case QEvent::TouchCancel:
        releaseAway(event);
        break;
    default:
        break;
    }
    return true;
}

// The press and the release go to the control the finger came down on, as
// the mouse's go to the control it pressed.
void BoardInput::sendMouse(QEvent::Type type, QPointF global, const QTouchEvent *touch)
{
    if (!m_pressed)
        return;
    const QPointF local = m_pressed->mapFromGlobal(global);
    const QPointF inWindow = m_pressed->window()->mapFromGlobal(global);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // As the mouse's own: a mouse event of the touch screen would move the
    // finger's point along with it.
    QMouseEvent mouse(type, local, inWindow, global, button, held, touch->modifiers());
    QApplication::sendEvent(m_pressed, &mouse);
}

void BoardInput::releaseAway(const QTouchEvent *touch)
{
    if (!m_pressed)
        return;
    // Far outside the control, and its window: a release there clicks nothing.
    const QPointF away = m_pressed->mapToGlobal(QPointF(-1e5, -1e5));
    sendMouse(QEvent::MouseButtonRelease, away, touch);
    m_pressed = nullptr;
}

// A tap gives the focus where a click would: to the first control from the
// finger outwards that takes the focus by clicking, unless one on the way
// has it already.
void BoardInput::giveFocus(QWidget *control, const QEventPoint &finger)
{
    for (QWidget *w = control; w; w = w->parentWidget()) {
        const QPoint at = w->mapFromGlobal(finger.globalPosition().toPoint());
        if (w->isEnabled() && w->rect().contains(at) && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow() || w->hasFocus())
            return;
    }
}
