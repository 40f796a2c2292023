#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a zoom step costs: the build's bench/zoom_step takes every window of
# the program through each step from 100 % to 500 % and back, ROUNDS times,
# on a private X server with a 4K screen, and prints for each window the
# median processor and wall time from the step until the window has been
# laid out again and painted. With --instructions it also counts, under
# callgrind, the instructions of all the steps of one round.
#
# Usage: bench/zoom_step.sh BUILD_DIR [ROUNDS] [--instructions]
# Needs Xvfb (and valgrind for --instructions) and the target zoom_step built.

set -u

# shellcheck source=bench/in_process.sh
. "$(dirname "$0")/in_process.sh"
in_process_bench zoom_step 5 "$@"
rounds=$count
start_private_x 600 649 3840x2160 || die "Xvfb found no free display from :600 to :649"

echo "Xvfb (pid $xvfb_pid) on $DISPLAY, 3840x2160; $rounds rounds of 16 steps a window"
(private_x_env "$bench" "$rounds") >"$work/times" 2>"$work/log" || { cat "$work/log" >&2; die "the run failed"; }
printf '%-12s %12s %12s\n' "window" "cpu ms" "wall ms"
awk -F '\t' '{ printf "%-12s %12.2f %12.2f\n", $1, $2 / 1000, $3 / 1000 }' "$work/times"

if [ -n "$instructions" ]; then
    (private_x_env valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
        '--toggle-collect=*stepAndPaint*' "$bench" 1) >/dev/null 2>"$work/log" \
        || { cat "$work/log" >&2; die "the callgrind run failed"; }
    total=$(sed -n 's/^summary: \([0-9]*\).*/\1/p' "$work/cg.out")
    echo
    awk -v t="$total" 'BEGIN { printf "instructions: %.1f M a step, over the 96 steps of all six windows\n", t / 96 / 1e6 }'
fi
