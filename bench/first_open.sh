#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# What opening an exercise window costs, from the click on its button in the
# start menu until it has been painted: the first time, when the window is
# made and loaded, and again after "Menu". Runs the build's bench/first_open
# (one process for each exercise, RUNS times over) on a private X server and
# prints the median processor and wall times of each. With --instructions
# it also counts, under callgrind, the instructions of each span once: a
# figure that does not depend on the machine or its load.
#
# Usage: bench/first_open.sh BUILD_DIR [RUNS] [--instructions]
# Needs Xvfb (and valgrind for --instructions) and the target first_open built.

set -u

# shellcheck source=bench/in_process.sh
. "$(dirname "$0")/in_process.sh"
in_process_bench first_open 15 "$@"
runs=$count
start_private_x 250 299 || die "Xvfb found no free display from :250 to :299"

median() { sort -n | awk '{ v[NR] = $1 } END { h = int((NR + 1) / 2); print (NR % 2) ? v[h] : (v[h] + v[h + 1]) / 2 }'; }

echo "Xvfb (pid $xvfb_pid) on $DISPLAY; $runs runs; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-11s %22s %22s\n' "" "first time" "shown again"
printf '%-11s %10s %11s %10s %11s\n' "exercise" "cpu ms" "wall ms" "cpu ms" "wall ms"
for ((e = 0; e < 5; ++e)); do
    : >"$work/times"
    for ((r = 1; r <= runs; ++r)); do
        (private_x_env "$bench" "$e") >>"$work/times" 2>"$work/log" || { cat "$work/log" >&2; die "run $r of exercise $e failed"; }
    done
    name=$(head -n1 "$work/times" | cut -f1)
    figures=()
    for column in 2 3 4 5; do
        figures+=("$(cut -f"$column" "$work/times" | median | awk '{ printf "%.1f", $1 / 1000 }')")
    done
    printf '%-11s %10s %11s %10s %11s\n' "$name" "${figures[@]}"
done

if [ -n "$instructions" ]; then
    echo
    printf '%-11s %16s %16s\n' "instructions" "first time" "shown again"
    for ((e = 0; e < 5; ++e)); do
        counts=()
        for span in openFirst openAgain; do
            (private_x_env valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
                "--toggle-collect=*$span*" "$bench" "$e") >"$work/line" 2>"$work/log" \
                || { cat "$work/log" >&2; die "callgrind run of exercise $e failed"; }
            counts+=("$(sed -n 's/^summary: \([0-9]*\).*/\1/p' "$work/cg.out" | awk '{ printf "%.1f M", $1 / 1e6 }')")
        done
        printf '%-11s %16s %16s\n' "$(cut -f1 "$work/line")" "${counts[@]}"
    done
fi
