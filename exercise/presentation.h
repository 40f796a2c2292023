// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How large the program shows its windows, one choice for all of them: a
// zoom step, and full screen for the classroom board. The keys, the mouse
// wheel and a two-finger pinch change it, in whichever window they are used.

#include "core/zoom_steps.h"

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <array>
#include <optional>

class QEventPoint;
class QTouchEvent;
class QWidget;
class ScaledWindow;

class Presentation : public QObject
{
    Q_OBJECT
public:
    // The zoom steps, in per cent.
    static constexpr auto kSteps = zoom_steps::kSteps;

    explicit Presentation(QObject *parent = nullptr);
    ~Presentation() override;

    int zoom() const { return m_zoom; }
    bool fullScreen() const { return m_fullScreen; }
    void setZoom(int percent);
    void setFullScreen(bool on);

    // One step up from what `window` shows now, if the window still fits
    // its screen there; one step down; back to 100 %.
    void zoomIn(const ScaledWindow *window);
    void zoomOut(const ScaledWindow *window);
    void resetZoom();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool touch(ScaledWindow *window, QTouchEvent *event);
    void sendMouse(QEvent::Type type, QPointF global, const QTouchEvent *touch);
    void releaseAway(const QTouchEvent *touch);
    static void giveFocus(QWidget *control, const QEventPoint &finger);

    int m_zoom = kSteps.front();
    bool m_fullScreen = false;
    // Mouse wheels turn in notches of 120; touchpads in small amounts.
    int m_wheel = 0;
    // The fingers' distance when the pinch began or last made a step; no
    // pinch while it is empty.
    std::optional<double> m_pinchStart;
    // What the finger came down on, while it is down.
    QPointer<QWidget> m_pressed;
};
