# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the program as a screen reader meets it:
# a private X server (tests/e2e/private_x.sh), a private D-Bus session bus
# that starts no services, and a private accessibility (AT-SPI) bus with its
# registry, every one started here by its pid and ended by it.
#
# The sourcing script sets $here (its own folder) and calls buses_workplace
# NAME first; then start_buses FIRST LAST, which exports DISPLAY,
# XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS and AT_SPI_BUS_ADDRESS. It adds
# the pids of what it starts itself to $ours (ended first, last started
# first). fail and skip end the script, fail with the logs in $work.

readonly bus_wait=20 # seconds for each bus, and the registry, to come up
launcher=/usr/libexec/at-spi-bus-launcher
registryd=/usr/libexec/at-spi2-registryd

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "${work:-}"/*.log; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log" .log) output ---" >&2
            tail -n 200 "$log" >&2
        fi
    done
    exit 1
}

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

# Skips unless Xvfb, the D-Bus daemon and tools, the AT-SPI bus and registry,
# and Debian's Python 3 with pyatspi are there; sets $python.
need_bus_tools() {
    command -v Xvfb >/dev/null 2>&1 || skip "Xvfb not found (Debian package xvfb)"
    command -v dbus-daemon >/dev/null 2>&1 || skip "dbus-daemon not found (Debian package dbus-daemon)"
    command -v dbus-send >/dev/null 2>&1 || skip "dbus-send not found (Debian package dbus-bin)"
    [ -x "$launcher" ] || skip "$launcher not found (Debian package at-spi2-core)"
    [ -x "$registryd" ] || skip "$registryd not found (Debian package at-spi2-core)"
    # Debian's pyatspi is for Debian's own Python, which need not be first on PATH.
    python=
    local candidate
    for candidate in /usr/bin/python3 python3; do
        if "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
            python=$candidate
            break
        fi
    done
    [ -n "$python" ] || skip "no Python 3 with pyatspi (Debian package python3-pyatspi)"
}

# Whether a process runs (a child that has ended but not been waited for
# does not).
running() {
    local stat
    stat=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${stat:0:1}" != Z ]
}

# Ends a process of ours by its pid: asked to end, then made to after 5 s.
end_pid() {
    local i
    [ -n "$1" ] && running "$1" || { [ -n "$1" ] && wait "$1" 2>/dev/null; return 0; }
    kill "$1" 2>/dev/null
    for ((i = 0; i < 50; ++i)); do
        running "$1" || break
        sleep 0.1
    done
    running "$1" && kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# Waits until a command succeeds, for at most $bus_wait seconds.
wait_until() {
    local i
    for ((i = 0; i < bus_wait * 10; ++i)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

buses_workplace() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || exit 1
    xvfb_pid=
    session_pid=
    launcher_pid=
    launcher_children=
    registry_pid=
    ours=
    trap buses_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
}

# Every process started here, by its pid, last started first. The launcher
# starts the accessibility bus itself; that pid is taken from the launcher's
# children while the launcher runs.
buses_cleanup() {
    local pid
    for pid in $ours; do
        end_pid "$pid"
    done
    end_pid "$registry_pid"
    if [ -n "$launcher_pid" ] && running "$launcher_pid"; then
        launcher_children=$(ps -o pid= --ppid "$launcher_pid" 2>/dev/null)
    fi
    end_pid "$launcher_pid"
    for pid in $launcher_children; do
        kill "$pid" 2>/dev/null
    done
    end_pid "$session_pid"
    end_pid "$xvfb_pid"
    rm -rf "$work"
}

# Remembers a pid of the sourcing script's, to be ended before the buses.
ours() {
    ours="$1 $ours"
}

a11y_address() {
    local reply
    reply=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) \
        || return 1
    reply=$(echo $reply) # without the blanks around it
    [ -n "$reply" ] && echo "$reply"
}

registry_up() {
    dbus-send --bus="$AT_SPI_BUS_ADDRESS" --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q true
}

start_buses() {
    # shellcheck source=tests/e2e/private_x.sh
    . "$here/../e2e/private_x.sh"
    start_private_x "$1" "$2" || fail "Xvfb found no free display from :$1 to :$2"
    echo "Xvfb (pid $xvfb_pid) on $DISPLAY"
    export XDG_RUNTIME_DIR=$work/runtime

    # A session bus of our own, which starts no services: the bus launcher
    # and the registry are started here, where their pids are known.
    cat >"$work/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    : >"$work/session.address"
    dbus-daemon --config-file="$work/session.conf" --nofork --nopidfile --print-address=3 \
        3>"$work/session.address" >"$work/session-bus.log" 2>&1 &
    session_pid=$!
    wait_until test -s "$work/session.address" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session.address")
    export DBUS_SESSION_BUS_ADDRESS
    echo "session bus (pid $session_pid) at $DBUS_SESSION_BUS_ADDRESS"

    GSETTINGS_BACKEND=memory "$launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
    launcher_pid=$!
    wait_until a11y_address || fail "the AT-SPI bus launcher did not answer on the session bus"
    AT_SPI_BUS_ADDRESS=$(a11y_address)
    export AT_SPI_BUS_ADDRESS
    echo "AT-SPI bus launcher (pid $launcher_pid), bus at $AT_SPI_BUS_ADDRESS"

    "$registryd" >"$work/registry.log" 2>&1 &
    registry_pid=$!
    wait_until registry_up || fail "the AT-SPI registry did not take its name on the accessibility bus"
    echo "AT-SPI registry (pid $registry_pid)"
}

# Starts the program as a desktop session does, with Qt's accessibility on,
# its output in $work/app.log; sets app_pid. It finds the accessibility bus
# through the session bus: with AT_SPI_BUS_ADDRESS set, Qt 6.4's bridge
# connects to that bus but never registers the application.
start_program() {
    env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    ours "$app_pid"
    echo "started $1 (pid $app_pid)"
}
