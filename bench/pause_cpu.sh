#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# How much processor time the program takes while an answer pauses.
#
# Starts a private X server, starts the program on it, opens "Concordi" with
# xdotool and answers pairs as a pupil does: two numbers of the row picked
# one after the other (the first pick pauses 0.3 s) and "Ok" (which judges
# the pair and pauses 0.6 s), "Ancora" for a new row when all six pairs of
# the row have been answered. The program's processor time (utime + stime
# from /proc) over those answers, divided by the time spent pausing, is the
# figure printed.
#
# It also measures, in the same way, the build's bench/busy_pause: a window
# whose button waits 0.6 s by polling the event loop without sleeping,
# clicked 0.7 s apart, for comparison.
#
# Usage: bench/pause_cpu.sh BUILD_DIR [ANSWERS]
# Needs Xvfb and xdotool. ImageMagick's import, when present, is used to see
# that the outcome banner really shows during an answer, which it does only
# when both picks landed in the schema.

set -u

readonly spacing=0.7      # from one click on the reference to the next
readonly idle_time=3      # seconds of measuring the program left alone

# Where things are, in pixels; without a window manager every window sits
# at the top left corner of the screen.
readonly menu_concordi='156 100'
readonly ok='228 176'
readonly ancora='420 244'
pool() { echo "$((8 + 40 * ($1 - 1) + 16)) 29"; }
readonly banner_pixel='172 60'   # inside the blue banner, clear of its text

die() { echo "pause_cpu: $*" >&2; exit 1; }

[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 BUILD_DIR [ANSWERS]" >&2; exit 2; }
exe=$1/app/numeri-relativi
answers=${2:-20}
[ -x "$exe" ] || die "$exe is not an executable file; build the program first"
# shellcheck source=/dev/null
. "$1/facts/numeri_facts.sh" || die "no $1/facts/numeri_facts.sh; configure the build first"
pick_pause=$(awk -v ms="$NUMERI_PAUSE_MS" 'BEGIN { print ms / 1000 }')   # after a first pick
ok_pause=$(awk -v ms="$NUMERI_PAUSE_MS" 'BEGIN { print 2 * ms / 1000 }') # the two pauses of one answer
command -v Xvfb >/dev/null 2>&1 || die "Xvfb not found (Debian package xvfb)"
command -v xdotool >/dev/null 2>&1 || die "xdotool not found (Debian package xdotool)"
ticks_per_second=$(getconf CLK_TCK)

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/../tests/e2e/private_x.sh"
private_x_workplace pause_cpu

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

# One answer in Concordi, the Nth of the run: pair N mod 6 of the row, boxes
# 1 and 2, 3 and 4, ..., and a new row before the first pair. With a second
# argument it looks for the banner while the answer is judged.
concordi_answer() {
    local pair=$(($1 % 6)) look=${2:-}
    if [ "$pair" -eq 0 ]; then
        click_at "$ancora"
        sleep 0.1
    fi
    click_at "$(pool $((2 * pair + 1)))"
    sleep 0.4
    click_at "$(pool $((2 * pair + 2)))"
    sleep 0.1
    click_at "$ok"
    if [ -n "$look" ] && have_import; then
        sleep 0.2
        banner_shown || die "no banner showed after 'Ok': the clicks do not land where expected"
        sleep 0.5
    else
        sleep 0.7
    fi
}

# One click on the reference's button, which waits by polling.
busy_answer() {
    click_at "$ok"
    sleep "$spacing"
}

# Gives `answers` answers with the function named by $1, each of which
# pauses $2 seconds, and prints the processor time taken as a share of the
# time spent pausing. The first answer looks for the banner.
measure() {
    local answer=$1 paused_per_answer=$2 t0 t1 w0 w1
    t0=$(ticks)
    w0=$(now)
    for ((a = 0; a < answers; ++a)); do
        if [ "$a" -eq 0 ]; then
            "$answer" "$a" look
        else
            "$answer" "$a"
        fi
    done
    t1=$(ticks)
    w1=$(now)
    awk -v t="$((t1 - t0))" -v hz="$ticks_per_second" -v n="$answers" -v p="$paused_per_answer" -v w0="$w0" -v w1="$w1" \
        'BEGIN { cpu = t / hz; paused = n * p;
                 printf "%.1f %% of a core (%.2f s of processor time over %.1f s of pauses, %.1f s in all)\n",
                        100 * cpu / paused, cpu, paused, w1 - w0 }'
}

echo "Xvfb (pid $xvfb_pid) on $DISPLAY"
launch 'Numeri Relativi' "$exe"
echo "program (pid $app_pid) shows its start menu"
click_at "$menu_concordi"
wait_for_window 'Scelta di Numeri Relativi Concordi' || die "'Concordi' did not open"

# A few answers first, to settle the program: a row's first three pairs.
for ((a = 0; a < 3; ++a)); do
    concordi_answer "$a" look
done
if have_import && banner_shown; then
    die "the banner still shows after the answer"
fi

t0=$(ticks)
sleep "$idle_time"
t1=$(ticks)
awk -v t="$((t1 - t0))" -v hz="$ticks_per_second" -v s="$idle_time" \
    'BEGIN { printf "cpu while idle:   %.1f %% of a core\n", 100 * t / hz / s }'
result=$(measure concordi_answer "$(awk -v a="$pick_pause" -v b="$ok_pause" 'BEGIN { print a + b }')") || exit 1
echo "cpu during pauses: $result"
stop_pid "$app_pid"
app_pid=

# The same measure of a wait that polls without sleeping.
reference=$1/bench/busy_pause
if [ -x "$reference" ]; then
    launch 'busy pause' "$reference"
    result=$(measure busy_answer "$ok_pause") || exit 1
    echo "busy-polling reference: $result"
else
    echo "busy-polling reference: skipped ($reference not built)"
fi
