#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program as a screen reader meets it: on a private X server, with
# a private D-Bus session bus and a private accessibility (AT-SPI) bus with
# its registry, and Qt's accessibility switched on. Then tests/a11y/listener.py
# looks at it through AT-SPI, as a screen reader does, and presses its
# buttons through their actions.
#
# Usage: at_spi_check.sh EXECUTABLE
# Needs Xvfb (xvfb), dbus-daemon and dbus-send (dbus), the AT-SPI bus
# launcher and registry (at-spi2-core) and Python 3 with pyatspi
# (python3-pyatspi). Exits 77 (skipped) when one of them is missing.

set -u

readonly listener_limit=200 # seconds for all the checks; they take a few

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/a11y/private_buses.sh
. "$here/private_buses.sh"

[ $# -eq 1 ] || { echo "usage: $0 EXECUTABLE" >&2; exit 2; }
exe=$1
[ -x "$exe" ] || { echo "FAIL: $exe is not an executable file" >&2; exit 1; }
need_bus_tools

buses_workplace a11y_check
start_buses 140 189
start_program "$exe"

# In the background, so that a signal ends the wait and the cleanup runs.
started=$(date +%s%N)
"$python" "$here/listener.py" --pid "$app_pid" --limit "$listener_limit" &
listener_pid=$!
ours "$listener_pid"
wait "$listener_pid"
status=$?
took=$((($(date +%s%N) - started) / 1000000))
echo "the listener took $((took / 1000)).$((took % 1000 / 100)) s"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the checks"
[ "$status" -eq 0 ] || fail "the listener found a fault (status $status)"
echo "PASS: the program answers assistive technology over AT-SPI"
