# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the program on an X server of their own.
# private_x_workplace makes their private directory $work and ends, on any
# exit, the program ($app_pid) and the server ($xvfb_pid) they started.
# start_private_x sets xvfb_pid and exports DISPLAY; a program started with
# private_x_env talks only to that server.

# Ends a process of ours, if it still runs.
stop_pid() {
    if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null
        wait "$1" 2>/dev/null
    fi
}

# Makes $work, a private directory named after NAME, and arranges that the
# program and the server end and $work goes, however the script ends.
private_x_workplace() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || exit 1
    xvfb_pid=
    app_pid=
    trap private_x_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
}

private_x_cleanup() {
    stop_pid "$app_pid"
    stop_pid "$xvfb_pid"
    rm -rf "$work"
}

# Takes the first free display from FIRST up to LAST, with a screen of SIZE
# (1280x1024 unless given). With -displayfd the server writes its display
# number once it listens: that ends the wait. -noreset: by default the
# server starts itself over each time its last client leaves, and a program
# started in that moment finds no server to talk to. Returns non-zero, with the
# server's log on standard error, when none did.
start_private_x() {
    local first=$1 last=$2 size=${3:-1280x1024} n i
    for ((n = first; n <= last; ++n)); do
        : >"$work/display"
        Xvfb ":$n" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
            3>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for ((i = 0; i < 100; ++i)); do
            if [ -s "$work/display" ]; then
                export DISPLAY=:$n
                mkdir -p -m 700 "$work/runtime"
                unset WAYLAND_DISPLAY SESSION_MANAGER
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        stop_pid "$xvfb_pid"
        xvfb_pid=
    done
    cat "$work/xvfb.log" >&2
    return 1
}

# Runs a command off the session's buses and runtime dir, on the private
# server. It replaces the shell it runs in, so `private_x_env cmd &` leaves
# the command's own pid in $!.
private_x_env() {
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus exec "$@"
}

# The id of the program's visible window titled CAPTION, printed once it
# shows, within SECONDS: the program is $app_pid, its windows listed by the
# build's x11win helper X11WIN. Fails (status 1) if the program ends first
# or no such window shows in time.
#   window=$(window_titled CAPTION SECONDS X11WIN)
window_titled() {
    local caption=$1 seconds=$2 x11win=$3 i w
    for ((i = 0; i < seconds * 5; ++i)); do
        kill -0 "$app_pid" 2>/dev/null || return 1
        w=$("$x11win" list "$app_pid" | awk -F '\t' -v c="$caption" '$2 == c { print $1; exit }')
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.2
    done
    return 1
}

# Waits SECONDS for the program ($app_pid) to end, and clears $app_pid:
# its status, or 124 if it still ran (it is ended then).
program_ended() {
    local seconds=$1 i status
    for ((i = 0; i < seconds * 10; ++i)); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        stop_pid "$app_pid"
        app_pid=
        return 124
    fi
    wait "$app_pid"
    status=$?
    app_pid=
    return "$status"
}
