#!/bin/bash
# How much processor time the program takes while an answer pauses.
#
# Starts a private X server, starts the program on it, opens "Concordi" with
# xdotool, answers a few pairs, and then clicks "Ok" again and again, 0.7 s
# apart; each click is an answer that pauses for 0.6 s. The program's
# processor time (utime + stime from /proc) before and after that stretch,
# divided by the time spent pausing, is the figure printed.
#
# It also measures, in the same way, the build's bench/busy_pause: a window
# whose button waits 0.6 s by polling the event loop
# without sleeping, for comparison.
#
# Usage: bench/pause_cpu.sh BUILD_DIR [ANSWERS]
# Needs Xvfb and xdotool. ImageMagick's import, when present, is used to see
# that the outcome banner really shows during a pause.

set -u

readonly spacing=0.7     # seconds from one "Ok" to the next
readonly pause_time=0.6  # the two pauses of one answer
readonly idle_time=3     # seconds of measuring the program left alone

# Where things are, in pixels; without a window manager every window sits
# at the top left corner of the screen.
readonly menu_concordi='156 100'
readonly ok='228 176'
pool() { echo "$((8 + 40 * ($1 - 1) + 16)) 29"; }
readonly banner_pixel='172 60'   # inside the blue banner, clear of its text

die() { echo "pause_cpu: $*" >&2; exit 1; }

[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 BUILD_DIR [ANSWERS]" >&2; exit 2; }
exe=$1/app/numeri-relativi
answers=${2:-20}
[ -x "$exe" ] || die "$exe is not an executable file; build the program first"
command -v Xvfb >/dev/null 2>&1 || die "Xvfb not found (Debian package xvfb)"
command -v xdotool >/dev/null 2>&1 || die "xdotool not found (Debian package xdotool)"
ticks_per_second=$(getconf CLK_TCK)

work=$(mktemp -d "${TMPDIR:-/tmp}/pause_cpu.XXXXXX") || exit 1
xvfb_pid=
app_pid=

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/../tests/e2e/private_x.sh"

cleanup() {
    stop_pid "$app_pid"
    stop_pid "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

start_private_x 150 199 || die "Xvfb found no free display from :150 to :199"

# Starts a program on the server and waits until a window of that caption shows.
launch() {
    local caption=$1
    shift
    private_x_env "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for_window "$caption" || { cat "$work/app.log" >&2; die "no window '$caption' appeared"; }
}

wait_for_window() {
    for ((i = 0; i < 100; ++i)); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        kill -0 "$app_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

click_at() {
    # shellcheck disable=SC2086 # x and y as two words
    xdotool mousemove $1 click 1
}

ticks() {
    # utime and stime, fields 14 and 15; the name in brackets may hold blanks.
    sed 's/^.*) //' "/proc/$app_pid/stat" | awk '{ print $12 + $13 }'
}

now() { date +%s.%N; }

have_import() { command -v import >/dev/null 2>&1; }

banner_shown() {
    local x y
    read -r x y <<<"$banner_pixel"
    import -window root -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null | grep -qi "#0000FF"
}

# Clicks at the given place `answers` times, `spacing` seconds apart, and
# prints the processor time taken as a share of the time spent pausing.
# With a second argument it looks for the banner during the first answer.
measure() {
    local where=$1 look=${2:-} t0 t1 w0 w1
    t0=$(ticks)
    w0=$(now)
    for ((a = 0; a < answers; ++a)); do
        click_at "$where"
        if [ "$a" -eq 0 ] && [ -n "$look" ] && have_import; then
            sleep 0.2
            banner_shown || die "no banner showed during the first measured answer"
        fi
        sleep "$spacing"
    done
    t1=$(ticks)
    w1=$(now)
    awk -v t="$((t1 - t0))" -v hz="$ticks_per_second" -v n="$answers" -v p="$pause_time" -v w0="$w0" -v w1="$w1" \
        'BEGIN { cpu = t / hz; paused = n * p;
                 printf "%.1f %% (%.2f s of processor time over %.1f s of pauses, %.1f s in all)\n",
                        100 * cpu / paused, cpu, paused, w1 - w0 }'
}

echo "Xvfb (pid $xvfb_pid) on $DISPLAY"
launch 'Numeri Relativi' "$exe"
echo "program (pid $app_pid) shows its start menu"
click_at "$menu_concordi"
wait_for_window 'Scelta di Numeri Relativi Concordi' || die "'Concordi' did not open"

# A few answers first, as a pupil gives them: two picks and "Ok".
for first in 1 3 5; do
    click_at "$(pool "$first")"
    sleep 0.4
    click_at "$(pool $((first + 1)))"
    sleep 0.1
    click_at "$ok"
    sleep 0.2
    if have_import && ! banner_shown; then
        die "no banner showed after 'Ok': the clicks do not land where expected"
    fi
    sleep 0.6
done
if have_import && banner_shown; then
    die "the banner still shows after the answer"
fi

t0=$(ticks)
sleep "$idle_time"
t1=$(ticks)
awk -v t="$((t1 - t0))" -v hz="$ticks_per_second" -v s="$idle_time" \
    'BEGIN { printf "cpu while idle:   %.1f %%\n", 100 * t / hz / s }'
result=$(measure "$ok" banner) || exit 1
echo "cpu during pauses: $result"
stop_pid "$app_pid"
app_pid=

# The same clicks on a wait that polls without sleeping.
reference=$1/bench/busy_pause
if [ -x "$reference" ]; then
    launch 'busy pause' "$reference"
    echo "busy-polling reference: $(measure "$ok")"
else
    echo "busy-polling reference: skipped ($reference not built)"
fi
