// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace accessibility {

// Makes assistive technology hear of a box's focus before its text caret
// and selection, and of a changed name or description with its text
// (access/focus_first.cpp). Call once, with the application made.
void tellFocusFirst();

} // namespace accessibility
