// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive technology needs of the program on Qt 6.4, in one place:
// its own interface for the text boxes (accessible_box.h), the focus told
// before the caret and changes told with their text (focus_first.h), and,
// on Linux, its own answers in front of Qt's AT-SPI bridge for the calls
// that the bridge answers badly (atspi_guard.h).

namespace accessibility {

// Call once, with the application made and before the first window.
void install();

} // namespace accessibility
