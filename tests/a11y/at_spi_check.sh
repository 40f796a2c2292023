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

readonly bus_wait=20        # seconds for each bus, and the registry, to come up
readonly listener_limit=200 # seconds for all the checks; they take a few

here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    for log in app launcher registry session-bus; do
        if [ -s "${work:-}/$log.log" ]; then
            echo "--- $log output ---" >&2
            cat "$work/$log.log" >&2
        fi
    done
    exit 1
}

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

[ $# -eq 1 ] || { echo "usage: $0 EXECUTABLE" >&2; exit 2; }
exe=$1
[ -x "$exe" ] || { echo "FAIL: $exe is not an executable file" >&2; exit 1; }
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb not found (Debian package xvfb)"
command -v dbus-daemon >/dev/null 2>&1 || skip "dbus-daemon not found (Debian package dbus-daemon)"
command -v dbus-send >/dev/null 2>&1 || skip "dbus-send not found (Debian package dbus-bin)"
launcher=/usr/libexec/at-spi-bus-launcher
registryd=/usr/libexec/at-spi2-registryd
[ -x "$launcher" ] || skip "$launcher not found (Debian package at-spi2-core)"
[ -x "$registryd" ] || skip "$registryd not found (Debian package at-spi2-core)"
# Debian's pyatspi is for Debian's own Python, which need not be first on PATH.
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "no Python 3 with pyatspi (Debian package python3-pyatspi)"

work=$(mktemp -d "${TMPDIR:-/tmp}/a11y_check.XXXXXX") || exit 1
xvfb_pid=
session_pid=
launcher_pid=
launcher_children=
registry_pid=
app_pid=
listener_pid=

# shellcheck source=tests/e2e/private_x.sh
. "$here/../e2e/private_x.sh"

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

# Every process started here, by its pid, last started first. The launcher
# starts the accessibility bus itself; that pid is taken from the launcher's
# children while the launcher runs.
cleanup() {
    end_pid "$listener_pid"
    end_pid "$app_pid"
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
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Waits until a command succeeds, for at most $bus_wait seconds.
wait_until() {
    local i
    for ((i = 0; i < bus_wait * 10; ++i)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_private_x 140 189 || fail "Xvfb found no free display from :140 to :189"
echo "Xvfb (pid $xvfb_pid) on $DISPLAY"
export XDG_RUNTIME_DIR=$work/runtime

# A session bus of our own, which starts no services: the bus launcher and
# the registry are started here, where their pids are known.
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
a11y_address() {
    local reply
    reply=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) \
        || return 1
    reply=$(echo $reply) # without the blanks around it
    [ -n "$reply" ] && echo "$reply"
}
wait_until a11y_address || fail "the AT-SPI bus launcher did not answer on the session bus"
AT_SPI_BUS_ADDRESS=$(a11y_address)
export AT_SPI_BUS_ADDRESS
echo "AT-SPI bus launcher (pid $launcher_pid), bus at $AT_SPI_BUS_ADDRESS"

"$registryd" >"$work/registry.log" 2>&1 &
registry_pid=$!
registry_up() {
    dbus-send --bus="$AT_SPI_BUS_ADDRESS" --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q true
}
wait_until registry_up || fail "the AT-SPI registry did not take its name on the accessibility bus"
echo "AT-SPI registry (pid $registry_pid)"

# The program finds the accessibility bus through the session bus, as in a
# desktop session: with AT_SPI_BUS_ADDRESS set, Qt 6.4's bridge connects to
# that bus but never registers the application.
env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" >"$work/app.log" 2>&1 &
app_pid=$!
echo "started $exe (pid $app_pid)"

# In the background, so that a signal ends the wait and the cleanup runs.
started=$(date +%s%N)
"$python" "$here/listener.py" --pid "$app_pid" --limit "$listener_limit" &
listener_pid=$!
wait "$listener_pid"
status=$?
listener_pid=
took=$((($(date +%s%N) - started) / 1000000))
echo "the listener took $((took / 1000)).$((took % 1000 / 100)) s"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the checks"
[ "$status" -eq 0 ] || fail "the listener found a fault (status $status)"
echo "PASS: the program answers assistive technology over AT-SPI"
