// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Clicks, taps and keys that come while a pause waits, held back until the
// pause's own loop can take them, as on the desktop.
//
// In the browser a pause's nested event loop waits by putting the program's
// whole stack aside (Asyncify) and giving the thread back to the browser.
// Qt delivers a click straight from the browser's event, on a fresh stack,
// even while that stack is put aside; and only one stack may be put aside at
// a time. A click whose handler pauses in turn (Menu, another exercise and a
// pick there, all inside one pause) would then find Qt's wait refused: its
// loop spins, with "current thread is already suspended" thousands of times
// a second, and the page freezes for good. A second wait begun while the
// first is still being taken up again would overwrite the stack kept aside.
//
// So while the stack is put aside, every mouse, wheel, key and touch event
// on its way to a window is copied and held, and the stack is woken; the
// pause's loop, taken up again, delivers the copies in their order before it
// waits again, and whatever pause they start nests inside it, as it would on
// the desktop. Touches are held before the board's filter turns them into
// clicks (exercise/board_input.h). Nothing is dropped.

namespace browser {
void holdInputWhilePausesWait();
} // namespace browser
