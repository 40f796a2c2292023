#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program takes to paint its first window, and how much memory
# it holds then, next to what any Qt Widgets program costs for the same.
#
# Starts a private X server and then, RUNS times in turn, the program (its
# start menu "Numeri Relativi") and the build's bench/bare_menu (a plain
# window of the menu's size with five plain buttons, "bare menu"). For each
# start it takes the time just before launching, lets the build's x11win
# helper wait for the window's pixels to settle painted (see x11win.cpp:
# firstpaint), reads the peak resident memory (VmHWM) and the processor time the
# program has used so far (from /proc/PID/schedstat; unlike the time to first
# paint, it hardly varies with the machine's load) once painted, and closes
# the window through its frame. Taking turns lets the machine's load fall on both
# alike; the medians and their ratio, program / reference, are the figures.
# Every start is printed; one that fails is reported and left out of the
# medians, and the script then ends with status 1.
#
# With --instructions it then counts, under callgrind, the instructions each
# of three takes until its first window has been painted and sent to the
# screen (the end of Qt's first paintAndFlush), which hardly vary from one
# start to the next: the program, the bare menu, and the floor, the bare
# menu with the start menu's three bold sizes and the program's window icon
# (bare_menu --fonts-and-icon); with the program's ratio to each.
#
# Usage: bench/startup.sh BUILD_DIR [RUNS] [--instructions]
# Needs Xvfb (and valgrind for --instructions) and the targets
# numeri-relativi, bare_menu and x11win built.

set -u

readonly paint_wait=30   # seconds for a window to settle painted
readonly exit_wait=10    # seconds for a program to end once closed

# shellcheck source=bench/in_process.sh
. "$(dirname "$0")/in_process.sh"
bench_name=startup
bench_arguments 15 "$@"
runs=$count
program=$build/app/numeri-relativi
reference=$build/bench/bare_menu
x11win=$build/tests/x11win
for f in "$program" "$reference" "$x11win"; do
    [ -x "$f" ] || die "$f is not an executable file; build numeri-relativi, bare_menu and x11win first"
done

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/../tests/e2e/private_x.sh"
private_x_workplace startup

start_private_x 200 249 || die "Xvfb found no free display from :200 to :249"

# Nanoseconds since the epoch, on the clock x11win reads, without a fork.
now_ns() {
    local us=${EPOCHREALTIME//[!0-9]/}
    echo "${us}000"
}

failures=0

# Starts one program, measures it, closes it. Appends "paint_ms rss_kB cpu_ns"
# to $work/NAME on success; prints one line either way.
measure() {
    local run=$1 name=$2 exe=$3 caption=$4 start out status i paint='' window='' mapped='' rss='' cpu='' note=''
    start=$(now_ns)
    private_x_env "$exe" >"$work/app.log" 2>&1 &
    app_pid=$!
    out=$("$x11win" firstpaint "$app_pid" "$caption" "$start" "$paint_wait" 2>"$work/x11win.log")
    status=$?
    if [ "$status" -eq 0 ]; then
        IFS=$'\t' read -r paint window mapped <<<"$out"
        rss=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$app_pid/status" 2>/dev/null)
        cpu=$(awk '{ print $1 }' "/proc/$app_pid/schedstat" 2>/dev/null)
        "$x11win" close "$window" || note=" (could not be closed through its frame)"
    fi
    for ((i = 0; i < exit_wait * 10; ++i)); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        note+=" (still ran ${exit_wait} s after closing: killed)"
        stop_pid "$app_pid"
    else
        wait "$app_pid"
        local ended=$?
        [ "$ended" -eq 0 ] || note+=" (ended with status $ended)"
    fi
    app_pid=
    if [ "$status" -ne 0 ] || [ -z "$rss" ] || [ -z "$cpu" ]; then
        failures=$((failures + 1))
        printf '%3d  %-9s  FAILED: %s%s\n' "$run" "$name" "$(tr '\n' ' ' <"$work/x11win.log")" "$note"
        sed 's/^/       | /' "$work/app.log"
        return
    fi
    echo "$paint $rss $cpu" >>"$work/$name"
    printf '%3d  %-9s  %7.1f ms  (mapped at %7.1f ms)  %6.1f MiB  %6.1f ms cpu%s\n' \
        "$run" "$name" "$paint" "$mapped" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" \
        "$(awk -v n="$cpu" 'BEGIN { print n / 1e6 }')" "$note"
}

# Median, quartiles and extremes of column COLUMN of FILE, scaled by SCALE.
stats() {
    sort -g -k"$2,$2" "$1" | awk -v c="$2" -v s="$3" '
        { v[NR] = $c / s }
        function q(p,   h, l) { h = 1 + (NR - 1) * p; l = int(h); return v[l] + (h - l) * (v[l + (l < NR)] - v[l]) }
        END { printf "%.1f\t%.1f\t%.1f\t%.1f\t%.1f\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

echo "Xvfb (pid $xvfb_pid) on $DISPLAY; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "run  what       first paint    (window mapped)    peak VmHWM   processor"
for ((r = 1; r <= runs; ++r)); do
    measure "$r" program "$program" 'Numeri Relativi'
    measure "$r" reference "$reference" 'bare menu'
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ ! -s "$work/program" ] || [ ! -s "$work/reference" ]; then
    die "no successful run of one of the two to compare"
fi
echo
echo "                  median  (quartiles)       [min - max]     runs"
for what in 'first paint ms:1:1' 'peak RSS MiB:2:1024' 'processor ms:3:1000000'; do
    IFS=: read -r label column scale <<<"$what"
    for name in program reference; do
        IFS=$'\t' read -r med q1 q3 lo hi <<<"$(stats "$work/$name" "$column" "$scale")"
        printf '%-14s %-9s %7s  (%s - %s)  [%s - %s]  %d\n' \
            "$label" "$name" "$med" "$q1" "$q3" "$lo" "$hi" "$(wc -l <"$work/$name")"
        [ "$name" = program ] && p=$med || f=$med
    done
    printf '%-14s program / reference: %s\n' "$label" "$(awk -v p="$p" -v f="$f" 'BEGIN { printf "%.2f", p / f }')"
done

# The instructions of one start until its first paint has been sent: the
# profile callgrind writes as Qt's first paintAndFlush returns. The program
# is ended then. Prints the count.
instructions_to_first_paint() {
    local name=$1 i
    shift
    rm -f "$work/cg.$name"*
    private_x_env valgrind --tool=callgrind --callgrind-out-file="$work/cg.$name" \
        '--dump-after=QWidgetRepaintManager::paintAndFlush*' "$@" >"$work/cg.$name.log" 2>&1 &
    app_pid=$!
    for ((i = 0; i < paint_wait * 20; ++i)); do
        grep -qs '^totals:' "$work/cg.$name.1" && break
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    stop_pid "$app_pid"
    app_pid=
    sed -n 's/^summary: \([0-9]*\).*/\1/p' "$work/cg.$name.1" 2>/dev/null
}

if [ -n "$instructions" ]; then
    echo
    echo "instructions to the first paint, under callgrind"
    counts=()
    for what in "program|$program" "bare menu|$reference" "floor|$reference --fonts-and-icon"; do
        IFS='|' read -r label command <<<"$what"
        # shellcheck disable=SC2086 # the command's words
        count=$(instructions_to_first_paint "${label// /_}" $command)
        [ -n "$count" ] || { sed 's/^/       | /' "$work/cg.${label// /_}.log"; die "no count for the $label"; }
        counts+=("$count")
        printf '%-10s %8.2f M\n' "$label" "$(awk -v n="$count" 'BEGIN { print n / 1e6 }')"
    done
    awk -v p="${counts[0]}" -v b="${counts[1]}" -v f="${counts[2]}" \
        'BEGIN { printf "program / bare menu: %.4f\nprogram / floor:     %.4f\n", p / b, p / f }'
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures start(s) failed; see above" >&2
    exit 1
fi
