#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs functions of the board's tests on a real X server with a screen of
# the given size and no window manager, as a bare board PC may have: full
# screen must fill the screen there too.
#
# Usage: on_xvfb.sh WIDTHxHEIGHT TEST_EXECUTABLE FUNCTION...
# Needs Xvfb (xvfb); exits 77 (skipped) when it is missing.

set -u
[ $# -ge 3 ] || { echo "usage: $0 WIDTHxHEIGHT TEST_EXECUTABLE FUNCTION..." >&2; exit 2; }
size=$1
test_exe=$2
shift 2
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb not found (Debian package xvfb)" >&2; exit 77; }

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/../e2e/private_x.sh"
private_x_workplace board_on_xvfb
start_private_x 500 599 "$size" || { echo "FAIL: no free display from :500 to :599" >&2; exit 1; }

QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 private_x_env "$test_exe" "$@" &
app_pid=$!
wait "$app_pid"
status=$?
app_pid=
exit "$status"
