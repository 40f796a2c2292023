#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen as a board's PC shows it: on a 1920 x 1080 X server, under a
# window manager (openbox and fluxbox, small ones of Debian's, as a board's
# Linux PC has) or none. Each window, at its first opening and at every F11,
# is full screen for the window manager (_NET_WM_STATE_FULLSCREEN), without
# its frame, and fills the screen; F11 again, or the corner's "Esci dallo
# schermo intero", gives it back its frame where it stood as a window, or in
# the middle of the screen the first time, its title bar on the screen; the
# start menu's "Chiudi" ends the program.
#
# Usage: window_manager.sh WINDOW_MANAGER|none X11WIN PROGRAM [ARGUMENT...]
# PROGRAM and its ARGUMENTs start the program: the build's numeri-relativi,
# or the Windows build under wine ("wine numeri-relativi.exe", in the
# WINEPREFIX the caller made; the prefix's wine server is waited for at the
# end). NUMERI_WINDOW_WAIT is how many seconds a window may take to appear
# (20 by default, for a loaded machine; wine starts slowly). Needs Xvfb, xdotool and the window
# manager; exits 77 (skipped) when one is missing.

set -u
[ $# -ge 3 ] || { echo "usage: $0 WINDOW_MANAGER|none X11WIN PROGRAM [ARGUMENT...]" >&2; exit 2; }
manager=$1
x11win=$2
shift 2
program=("$@")
window_wait=${NUMERI_WINDOW_WAIT:-20}
for tool in Xvfb xdotool $([ "$manager" = none ] || echo "$manager"); do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not found" >&2; exit 77; }
done

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/../e2e/private_x.sh"
private_x_workplace "board_$manager"
readonly width=1920 height=1080
start_private_x 600 699 "${width}x$height" || { echo "FAIL: no free display from :600 to :699" >&2; exit 1; }
manager_pid=
trap 'stop_pid "$manager_pid"; private_x_cleanup' EXIT
if [ "$manager" != none ]; then
    HOME=$work "$manager" >"$work/manager.log" 2>&1 &
    manager_pid=$!
    # Once it runs, it names a window of its own on the root window.
    for ((i = 0; i < 100; ++i)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

failures=0
fail() {
    echo "FAIL ($manager): $*"
    failures=$((failures + 1))
}

menu_title="Numeri Relativi"
concordi_title="Scelta di Numeri Relativi Concordi"

start() {
    QT_QPA_PLATFORMTHEME='' LC_ALL=C.UTF-8 private_x_env "${program[@]}" "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
}

window() {
    "$x11win" list "$app_pid" | awk -F '\t' -v t="$1" '$2 == t { print $1; exit }'
}

# The state of the window titled TITLE once it has settled: the same twice
# in a row, 100 ms apart. "full|windowed X Y WIDTH HEIGHT LEFT RIGHT TOP BOTTOM"
settled() {
    local last='' now='' w i
    for ((i = 0; i < window_wait * 10; ++i)); do
        w=$(window "$1")
        now=${w:+$("$x11win" state "$w")}
        [ -n "$now" ] && [ "$now" = "$last" ] && { echo "$now"; return; }
        last=$now
        sleep 0.1
    done
    echo "${now:-none}"
}

# A window that never appeared is one failure, with what the program said,
# and no check of its state.
absent() {
    [ "$2" = none ] || return 1
    fail "$1: no window within $window_wait s$(kill -0 "$app_pid" 2>/dev/null || echo ', the program has ended')"
    sed 's/^/    /' "$work/app.log" | tail -n 20
    return 0
}

# What a full-screen window must be: full for a window manager, frameless,
# the screen's size. On a bare server there is no window manager to tell.
expect_full() {
    local what=$1 state=$2
    absent "$what" "$state" && return
    # shellcheck disable=SC2086
    set -- $state
    local area="$2 $3 $4 $5" frame="$6 $7 $8 $9"
    if [ "$manager" != none ] && [ "$1" != full ]; then fail "$what: not full screen for the window manager: $state"; fi
    [ "$area" = "0 0 $width $height" ] || fail "$what: it stands at $area, not over the whole screen"
    [ "$frame" = "0 0 0 0" ] || fail "$what: a frame of $frame round it"
}

# What a window must be: not full screen, framed by a window manager, and
# its frame, title bar and all, on the screen.
expect_windowed() {
    local what=$1 state=$2
    absent "$what" "$state" && return
    # shellcheck disable=SC2086
    set -- $state
    local x=$2 y=$3 w=$4 h=$5 left=$6 right=$7 top=$8 bottom=$9
    [ "$1" = windowed ] || [ "$manager" = none ] || fail "$what: still full screen: $state"
    [ "$w" -lt "$width" ] || fail "$what: as wide as the screen: $state"
    if [ "$manager" != none ] && [ "$top" -eq 0 ]; then fail "$what: no frame: $state"; fi
    if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + w + right)) -gt "$width" ] \
        || [ $((y + h + bottom)) -gt "$height" ]; then
        fail "$what: its frame is off the screen: $state"
    fi
}

# In the middle of the screen's free area (the window manager's, without
# its panels), its frame included; by half the frame off at most, for the
# first window shown as a window, whose frame no window of the program has
# told yet.
expect_centred() {
    local what=$1 state=$2 area
    absent "$what" "$state" && return
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r ax ay aw ah _ <<<"${area:-0,0,$width,$height}"
    # shellcheck disable=SC2086
    set -- $state
    local mx=$(($2 - $6 + ($4 + $6 + $7) / 2 - ax - aw / 2)) my=$(($3 - $8 + ($5 + $8 + $9) / 2 - ay - ah / 2))
    local slack=$((2 + ($8 + $9) / 2))
    if [ "${mx#-}" -gt "$slack" ] || [ "${my#-}" -gt "$slack" ]; then
        fail "$what: not in the middle of the screen's free area ($area): $state"
    fi
}

key() {
    xdotool key --window "$(window "$1")" "$2"
    sleep 0.3
}

# The corner's control nearest the screen's corner, and the one beside it
# (a finger's square at the least, a quarter of it from the edges).
click_corner() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.3
}

stop_program() {
    local w
    w=$(window "$menu_title")
    [ -z "$w" ] || "$x11win" close "$w"
    for ((i = 0; i < window_wait * 10; ++i)); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    stop_pid "$app_pid"
    app_pid=
}

# Started as a window: F11 and back.
start
first=$(settled "$menu_title")
expect_windowed "the start menu at start" "$first"
key "$menu_title" F11
expect_full "the start menu after F11" "$(settled "$menu_title")"
key "$menu_title" F11
again=$(settled "$menu_title")
expect_windowed "the start menu after F11 again" "$again"
[ "$again" = "$first" ] || fail "the start menu came back as '$again', not where it stood: '$first'"
stop_program

# Started in full screen: every window full screen at its first opening;
# the corner's control gives back a window, in the middle of the screen.
start --full-screen
expect_full "the start menu at start" "$(settled "$menu_title")"
key "$menu_title" space
concordi=$(settled "$concordi_title")
expect_full "Concordi at its first opening" "$concordi"
click_corner $((width - 33)) 33
concordi=$(settled "$concordi_title")
expect_windowed "Concordi after the corner's control" "$concordi"
expect_centred "Concordi, shown as a window the first time" "$concordi"
"$x11win" close "$(window "$concordi_title")"
menu=$(settled "$menu_title")
expect_windowed "the start menu, as a window the first time" "$menu"
expect_centred "the start menu, shown as a window the first time" "$menu"
key "$menu_title" F11
expect_full "the start menu after F11" "$(settled "$menu_title")"
key "$menu_title" F11
again=$(settled "$menu_title")
[ "$again" = "$menu" ] || fail "the start menu came back as '$again', not where it stood: '$menu'"
stop_program

# "Chiudi", in the start menu's corner, ends the program.
start --full-screen
expect_full "the start menu at start" "$(settled "$menu_title")"
click_corner $((width - 33)) 33
program_ended "$window_wait"
status=$?
if [ "$status" -eq 124 ]; then
    fail "the program still runs after \"Chiudi\""
elif [ "$status" -ne 0 ]; then
    fail "\"Chiudi\" ended the program with status $status"
fi

[ "${program[0]}" != wine ] || wineserver -w
[ "$failures" -eq 0 ] && echo "PASS ($manager): full screen, F11 and the corner's controls"
exit $((failures > 0))
