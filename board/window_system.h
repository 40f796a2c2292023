// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace window_system {

// Whether the windowing system makes a full-screen window fill its screen
// itself, its frame off and every panel below it: a window manager does, a
// bare X server (a kiosk, a test's Xvfb) does not. Asked each time, since a
// window manager may start or stop while the program runs.
bool fillsFullScreenWindows();

// Whether a window's backing store gets new memory each time the window
// grows, or shrinks to half: X11's, whose memory is shared with the server.
bool remakesStoreOnResize();

} // namespace window_system
