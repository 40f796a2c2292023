#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on an X server of its own with no D-Bus session bus (no
# DBUS_SESSION_BUS_ADDRESS, no bus in XDG_RUNTIME_DIR), as on a school
# computer where none runs, with a school's preset in $XDG_CONFIG_DIRS,
# shows the start menu and closes it. Under strace, which follows every
# process the program starts: it must start none (D-Bus would autolaunch
# dbus-launch and a session bus for Qt), read the preset, and create,
# write, rename or remove no file, and its home and runtime folders must
# stay empty.
#
# Usage: no_session_bus.sh EXECUTABLE X11WIN
# Needs Xvfb (xvfb) and strace (strace); exits 77 (skipped) without them.

set -u

readonly caption='Numeri Relativi'
readonly window_wait=20 # seconds for the start menu to appear
readonly exit_wait=10   # seconds for the program to end once closed

fail() {
    echo "FAIL: $*" >&2
    if [ -s "${work:-}/app.log" ]; then
        echo "--- program output ---" >&2
        cat "$work/app.log" >&2
    fi
    exit 1
}

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

[ $# -eq 2 ] || { echo "usage: $0 EXECUTABLE X11WIN" >&2; exit 2; }
exe=$1
x11win=$2
[ -x "$exe" ] || fail "$exe is not an executable file"
[ -x "$x11win" ] || fail "$x11win is not an executable file"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb not found (Debian package xvfb)"
command -v strace >/dev/null 2>&1 || skip "strace not found (Debian package strace)"

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/private_x.sh"
private_x_workplace e2e_no_session_bus
first=$((200 + RANDOM % 750))
start_private_x "$first" $((first + 49)) || fail "Xvfb found no free display from :$first"
echo "Xvfb (pid $xvfb_pid) on $DISPLAY"
mkdir -m 700 "$work/home"
mkdir -p "$work/etc/NumeriRelativi"
preset=$work/etc/NumeriRelativi/NumeriRelativi.conf
printf '# the first week of 1A\nrange[$i]=10\nzero=1\nexercises=somma,differenza\n' >"$preset"

# Only what a session without a bus has; strace's own pid is $app_pid, and
# the program is its child. A build with the address checker keeps its leak
# checker off here: it cannot run under strace (the other tests run it).
env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_DIRS="$work/etc" \
    LANG=C.UTF-8 QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    strace -f -qq -o "$work/trace" \
    -e trace=%process,open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,mknod,mknodat \
    "$exe" >"$work/app.log" 2>&1 &
app_pid=$!

window=
for ((i = 0; i < window_wait * 5; ++i)); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before showing '$caption'"
    program=$(ps -o pid= --ppid "$app_pid" | head -n 1)
    [ -n "$program" ] && window=$("$x11win" list $program | awk -F '\t' -v c="$caption" '$2 == c { print $1; exit }')
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no window named '$caption' appeared within $window_wait s"
echo "the program (pid $program) shows '$caption' as $window"
"$x11win" close "$window" || fail "could not ask '$caption' to close"
for ((i = 0; i < exit_wait * 10; ++i)); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program still runs $exit_wait s after '$caption' was closed"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# A new process: fork, vfork, a clone that is not a thread, or any execve
# after the program's own.
started=$(awk '/ (fork|vfork)\(/ || (/ clone3?\(/ && !/CLONE_THREAD/) || (/ execve\(/ && n++ > 0)' "$work/trace")
# A file made, written, renamed or removed: a call that succeeded, other
# than opening for reading (and /dev/null, which is no file).
wrote=$(grep -E ' (open|openat|openat2|creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|mknod|mknodat)\(' "$work/trace" |
    grep -v ' = -1 ' | grep -Ev '(open|openat|openat2)\(' | cat)
wrote+=$(grep -E ' (open|openat|openat2)\(' "$work/trace" | grep -v ' = -1 ' | grep -E 'O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)' |
    grep -v '"/dev/null"' | cat)
left=$(find "$work/home" "$work/runtime" -mindepth 1 | cat)
read_preset=$(grep -F "\"$preset\"" "$work/trace" | grep -v ' = -1 ' | grep -E 'O_RDONLY' | cat)
[ -z "$started" ] || fail "the program started a process: $started"
[ -z "$wrote" ] || fail "the program wrote files: $wrote"
[ -z "$left" ] || fail "the program left files: $left"
[ -n "$read_preset" ] || fail "the program did not read its preset, $preset"
echo "PASS: without a session bus the program read its preset, started no process and wrote no file"
