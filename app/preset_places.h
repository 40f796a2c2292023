// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a school's preset is written, gathered before anything of Qt's GUI
// is made (--preset needs no display), strongest first:
//
// - Linux and the browser: NumeriRelativi/NumeriRelativi.conf in each
//   folder of $XDG_CONFIG_DIRS (/etc/xdg when it is unset), the first
//   folder's winning key by key; the browser's page puts the file beside
//   index.html there (preset_places_xdg.cpp).
// - Windows: the Group Policy key HKLM\SOFTWARE\Policies\NumeriRelativi
//   (every value fixed), NumeriRelativi.ini beside the program (a portable
//   copy's), then HKLM\SOFTWARE\NumeriRelativi (preset_places_windows.cpp).
//
// The program reads them and writes nothing.

namespace preset {
class Preset;
}

namespace preset_places {

void gather(preset::Preset &preset);

} // namespace preset_places
