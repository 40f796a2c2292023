// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows only: a registry key's values as keys of the preset, a number
// (REG_DWORD, as Group Policy writes 0 and 1) or a text (REG_SZ) each.

#include "core/preset.h"

#include <QString>

#include <windows.h>

namespace preset_registry {

// Reads ROOT\PATH (the 64-bit view); `rootName` names ROOT in messages,
// "HKLM". A missing key is no fault.
void readKey(HKEY root, const QString &rootName, const QString &path, preset::Strength strength,
             preset::Preset &preset);

} // namespace preset_registry
