#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The board's start options on a real X server with a board's 1920 x 1080
# screen: each start shows the start menu at the size the options ask for,
# which then closes through its frame as ever.
#
# Usage: start_options.sh EXECUTABLE X11WIN
# Needs Xvfb and xwininfo (x11-utils); exits 77 (skipped) when one is missing.

set -u
[ $# -eq 2 ] || { echo "usage: $0 EXECUTABLE X11WIN" >&2; exit 2; }
exe=$1
x11win=$2
for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not found" >&2; exit 77; }
done

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/../e2e/private_x.sh"
private_x_workplace board_start_options
start_private_x 500 599 1920x1080 || { echo "FAIL: no free display from :500 to :599" >&2; exit 1; }

failures=0
# start OPTIONS... EXPECTED_SIZE: the start menu shows at EXPECTED_SIZE.
start() {
    local expected=${*: -1} window='' size='' i
    local options=("${@:1:$#-1}")
    private_x_env "$exe" "${options[@]}" >"$work/app.log" 2>&1 &
    app_pid=$!
    for ((i = 0; i < 100; ++i)); do
        window=$("$x11win" list "$app_pid" | awk -F '\t' '$2 == "Numeri Relativi" { print $1; exit }')
        if [ -n "$window" ]; then
            size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
            [ "$size" = "$expected" ] && break
        fi
        sleep 0.1
    done
    if [ "$size" = "$expected" ]; then
        echo "PASS: ${options[*]:-(none)}: the start menu is $size"
    else
        echo "FAIL: ${options[*]:-(none)}: the start menu is ${size:-not shown}, not $expected"
        cat "$work/app.log"
        failures=$((failures + 1))
    fi
    [ -z "$window" ] || "$x11win" close "$window"
    for ((i = 0; i < 50; ++i)); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    stop_pid "$app_pid"
    app_pid=
}

# The start menu is 4680 x 4125 twips: 312 x 275 pixels at 100 %.
start 312x275
start --zoom=200 624x550
start --zoom 130 390x344
# 400 % (1248 x 1100) is taller than the screen: the largest step that fits.
start --zoom=500 936x825
start --full-screen 1920x1080
start --zoom=200 --full-screen 1920x1080
exit $((failures > 0))
