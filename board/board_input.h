// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the board's hands and keys do to the program's windows, in whichever
// of them they are used: Ctrl with + or - and Ctrl with the wheel zoom a
// step, Ctrl+0 goes back to 100 %, F11 turns full screen on and off (or
// does what a platform puts in its place); one finger taps as the mouse
// clicks, two fingers pinch to zoom.

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

class Presentation;
class QEventPoint;
class QTouchEvent;
class QWidget;
class ScaledWindow;

class BoardInput : public QObject
{
    Q_OBJECT
public:
    // Watches every event of the application for the windows that follow
    // `presentation`.
    explicit BoardInput(Presentation &presentation, QObject *parent = nullptr);

    // One step up from what `window` shows now, if the window still fits
    // its screen there; one step down; back to 100 %. In full screen the
    // windows are as large as their screens allow already: nothing.
    void zoomIn(const ScaledWindow *window);
    void zoomOut(const ScaledWindow *window);
    void resetZoom();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool touch(ScaledWindow *window, QTouchEvent *event);
    void sendMouse(QEvent::Type type, QPointF global, const QTouchEvent *touch);
    void releaseAway(const QTouchEvent *touch);
    static void giveFocus(QWidget *control, const QEventPoint &finger);

    Presentation &m_presentation;
    // Mouse wheels turn in notches of 120; touchpads in small amounts.
    int m_wheel = 0;
    // The fingers' distance when the pinch began or last made a step; no
    // pinch while it is empty.
    std::optional<double> m_pinchStart;
    // What the finger came down on, while it is down.
    QPointer<QWidget> m_pressed;
};
