// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/presentation.h"

namespace {
void (*platformToggle)() = nullptr;
} // namespace

void Presentation::keepFullScreen(void (*toggle)())
{
    platformToggle = toggle;
}

void (*Presentation::platformFullScreen())()
{
    return platformToggle;
}

void Presentation::setZoom(int percent)
{
    const int step = zoom_steps::stepFor(percent).value_or(kSteps.front());
    if (step == m_zoom)
        return;
    m_zoom = step;
    emit changed();
}

void Presentation::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    emit changed();
}
