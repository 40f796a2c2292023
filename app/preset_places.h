// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a school's preset is written, gathered before anything of Qt's GUI
// is made (--preset needs no display), strongest first:
//
// - Linux: NumeriRelativi/NumeriRelativi.conf in each folder of
//   $XDG_CONFIG_DIRS (/etc/xdg when it is unset), the first folder's
//   winning key by key (preset_places_xdg.cpp).
// - The browser: NumeriRelativi.conf beside index.html, which the page
//   fetches and hands over, then the page's query as start options; full
//   screen is fixed, since the windows always fill the page
//   (preset_places_web.cpp).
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
