# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program's name to the desktop: its desktop entry, metainfo and icon
# are all called by this id, and the program gives the same to Qt
# (app/application.cpp). The install rules and their tests share it.

set(NUMERI_APP_ID it.numerirelativi.NumeriRelativi)
# The hicolor sizes of the icon, all rendered from packaging/icon/numeri-relativi.svg.
set(NUMERI_ICON_SIZES 16 22 24 32 48 64 128 256)
