# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that run wine (scripts/test-windows,
# tests/windows/e2e.sh, tests/windows/wine-run): the DLL overrides every
# prefix of ours runs with. No menu entries or file associations on the host
# (wine's menu builder), and no offer to install wine's .NET or browser into
# the prefix.
# shellcheck disable=SC2034 # read by the scripts that source this
wine_dll_overrides='winemenubuilder.exe=d;mscoree,mshtml='
