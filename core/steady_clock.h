// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The clock the program's pauses wait on: a steady one, woken by a precise
// timer of the event loop, so that a waiting pause costs no processor time.

#include "core/pauses.h"

#include <QElapsedTimer>
#include <QTimer>

namespace pausing {

class SteadyClock : public Clock
{
public:
    SteadyClock();

    Time now() const override;
    void wakeAt(Time when, std::function<void()> wake) override;
    void cancelWake() override;

private:
    QElapsedTimer m_since;
    QTimer m_timer;
    std::function<void()> m_wake;
    Time m_wakeAt{};
};

} // namespace pausing
