// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/command_line.h"
#include "app/start_up.h"
#include "app/tell.h"
#include "app/window_registry.h"
#include "core/steady_clock.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The command line first: its texts and its mistakes need no display.
    const command_line::Reading reading = command_line::read(argc, argv);
    if (reading.status != 0 || reading.action != command_line::Action::Run) {
        tell::print(reading.text, reading.status != 0 ? tell::Stream::Error : tell::Stream::Output, reading.boxText);
        return reading.status;
    }
    start_up::withoutAbsentSessionBus();
    const auto app = start_up::application(argc, argv);
    setUpApplication();
    pausing::SteadyClock clock;
    WindowRegistry windows(clock);
    if (reading.zoom)
        windows.presentation().setZoom(*reading.zoom);
    windows.presentation().setFullScreen(reading.fullScreen);
    windows.showStartMenu();
    return QApplication::exec();
}
