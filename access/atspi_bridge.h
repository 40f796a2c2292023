// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where Qt 6.4's AT-SPI bridge lives: the name of its connection to the
// AT-SPI bus, and the paths of the objects it serves, each under the number
// of its QAccessible::Id. The guard and the events both speak on the
// bridge's behalf, so they must name it alike.

#include <QString>

namespace atspi_bridge {

using namespace Qt::Literals::StringLiterals;

inline constexpr auto kConnection = "a11y"_L1;
inline constexpr auto kObjects = "/org/a11y/atspi/accessible"_L1;
inline constexpr auto kObjectPrefix = "/org/a11y/atspi/accessible/"_L1;
inline constexpr auto kRoot = "/org/a11y/atspi/accessible/root"_L1;

} // namespace atspi_bridge
