// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program does before its first window: it keeps Qt away from a
// session bus that is not there, and makes the application object or says
// in one line why it cannot.

#include <memory>

class QApplication;

namespace start_up {

// Without a session bus (no DBUS_SESSION_BUS_ADDRESS, and no bus at
// $XDG_RUNTIME_DIR/bus), D-Bus would start one for Qt ("autolaunch"): a
// dbus-launch and a dbus-daemon that outlive the program, and a file under
// ~/.dbus. Here D-Bus is told there is none. A screen reader needs a
// session bus to find the program, so nothing is lost.
void withoutAbsentSessionBus();

// The application, on the display the environment names; when Qt can open
// no display there, the program says so on standard error in Italian and
// ends with status 1, instead of Qt's abort. Qt's messages while the
// application is made are held back and passed on once it is made.
std::unique_ptr<QApplication> application(int &argc, char **argv);

} // namespace start_up
