// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How large the program shows its windows, one choice for all of them: a
// zoom step, and full screen for the classroom board. The windows follow it
// (scaled_window.h); the keys, the wheel and the fingers change it
// (board_input.h).

#include "core/zoom_steps.h"

#include <QObject>

class Presentation : public QObject
{
    Q_OBJECT
public:
    // The zoom steps, in per cent.
    static constexpr auto kSteps = zoom_steps::kSteps;

    using QObject::QObject;

    int zoom() const { return m_zoom; }
    bool fullScreen() const { return m_fullScreen; }
    // A percentage between two steps takes the lower; outside them, 100.
    void setZoom(int percent);
    void setFullScreen(bool on);

    // On a platform whose windows always fill what they are shown in (the
    // browser's page), full screen is all there is: no control offers to
    // leave it, and F11 does `toggle`, the platform's own full screen.
    // Set once, at start-up, before the windows are made.
    static void keepFullScreen(void (*toggle)());
    // The platform's full screen, when it keeps the windows in theirs.
    static void (*platformFullScreen())();

signals:
    void changed();

private:
    int m_zoom = kSteps.front();
    bool m_fullScreen = false;
};
