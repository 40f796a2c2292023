// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/command_line.h"
#include "app/start_up.h"
#include "app/window_registry.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include "app/windows_console.h"
#endif

#include <cstdio>
#include <string>

namespace {

// A text of the command line's: on standard output, or on standard error
// for a refusal; on Windows where a Windows user looks for it.
void tell(const std::string &text, bool refusal)
{
#ifdef Q_OS_WIN
    windows_console::print(text, refusal ? windows_console::Stream::Error : windows_console::Stream::Output);
#else
    std::fputs(text.c_str(), refusal ? stderr : stdout);
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line first: its texts and its mistakes need no display.
    const command_line::Reading reading = command_line::read(argc, argv);
    if (reading.status != 0 || reading.action != command_line::Action::Run) {
        tell(reading.text, reading.status != 0);
        return reading.status;
    }
    start_up::withoutAbsentSessionBus();
    const auto app = start_up::application(argc, argv);
    setUpApplication();
    WindowRegistry windows;
    if (reading.zoom)
        windows.presentation().setZoom(*reading.zoom);
    windows.presentation().setFullScreen(reading.fullScreen);
    windows.showStartMenu();
    return QApplication::exec();
}
