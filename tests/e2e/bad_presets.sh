#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# A school's preset gone wrong never stops the program. For each broken
# preset of the table below, in the folder $XDG_CONFIG_DIRS names: --preset
# lists the fault and ends with status 0; started on an X server of its own,
# the program says the same fault in one Italian line on standard error,
# shows its start menu, and ends when the menu is closed.
#
# Usage: bad_presets.sh EXECUTABLE X11WIN
# Needs Xvfb (xvfb); exits 77 (skipped) without it.

set -u

readonly caption='Numeri Relativi'
readonly window_wait=20 # seconds for the start menu to appear
readonly exit_wait=10   # seconds for the program to end once closed

fail() {
    echo "FAIL: $*" >&2
    [ -s "${work:-}/app.log" ] && sed 's/^/  | /' "$work/app.log" >&2
    exit 1
}

[ $# -eq 2 ] || { echo "usage: $0 EXECUTABLE X11WIN" >&2; exit 2; }
exe=$1
x11win=$2
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb not found (Debian package xvfb)" >&2; exit 77; }

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/private_x.sh"
private_x_workplace e2e_bad_presets
first=$((200 + RANDOM % 750))
start_private_x "$first" $((first + 49)) || fail "Xvfb found no free display from :$first"

folder=$work/etc/NumeriRelativi
file=$folder/NumeriRelativi.conf

# Each broken preset: its name, how it is made, and the fault it gives.
make_preset() {
    rm -rf "$folder"
    mkdir -p "$folder"
    case $1 in
    unknown) printf 'rnage=5\n' >"$file" ;;
    zero-range) printf 'range=0\n' >"$file" ;;
    letters) printf 'range=abc\n' >"$file" ;;
    too-wide) printf 'range=1000\n' >"$file" ;;
    binary) head -c 4096 /dev/urandom >"$file"; printf '\0' >>"$file" ;;
    folder) mkdir "$file" ;;
    pipe) mkfifo "$file" ;;
    ten-megabytes) { printf 'range=20\n'; head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' '#'; } >"$file" ;;
    duplicated) printf 'range=20\nrange=30\n' >"$file" ;;
    bad-fixed) printf 'range[$x]=20\n' >"$file" ;;
    esac
}
fault_of() {
    case $1 in
    unknown) echo "$file, riga 1: chiave sconosciuta 'rnage'" ;;
    zero-range) echo "$file, riga 1: range vuole un numero da 5 a 99, non '0': non conta." ;;
    letters) echo "$file, riga 1: range vuole un numero da 5 a 99, non 'abc': non conta." ;;
    too-wide) echo "$file, riga 1: range vuole un numero da 5 a 99, non '1000': non conta." ;;
    binary) echo "$file: non è un file di testo: non conta." ;;
    folder | pipe) echo "$file: non è un file: non conta." ;;
    ten-megabytes) echo "$file: è più grande di 64 KiB: non conta." ;;
    duplicated) echo "$file, riga 2: range c'è già alla riga 1, che vale: questa non conta." ;;
    bad-fixed) echo "$file, riga 1: '[\$x]' dopo la chiave non si capisce (solo [\$i] la fissa): la riga non conta." ;;
    esac
}

for preset in unknown zero-range letters too-wide binary folder pipe ten-megabytes duplicated bad-fixed; do
    make_preset "$preset"
    fault=$(fault_of "$preset")
    export XDG_CONFIG_DIRS=$work/etc
    timeout 20 "$exe" --preset >"$work/preset.txt" 2>&1
    status=$?
    [ "$status" -eq 0 ] || fail "$preset: --preset ended with status $status: $(cat "$work/preset.txt")"
    grep -qF -- "$fault" "$work/preset.txt" || fail "$preset: --preset does not say '$fault': $(cat "$work/preset.txt")"

    QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 private_x_env "$exe" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(window_titled "$caption" "$window_wait" "$x11win") || fail "$preset: no window '$caption' within $window_wait s"
    "$x11win" close "$window" || fail "$preset: could not close '$caption'"
    program_ended "$exit_wait"
    status=$?
    [ "$status" -eq 124 ] && fail "$preset: the program still ran $exit_wait s after '$caption' was closed"
    [ "$status" -eq 0 ] || fail "$preset: the program ended with status $status"
    said=$(grep -cF -- "numeri-relativi: $fault" "$work/app.log")
    [ "$said" -eq 1 ] || fail "$preset: standard error says '$fault' $said times"
    echo "$preset: '$fault', and the program started"
done
echo "PASS: every broken preset said what was wrong, and the program started"
