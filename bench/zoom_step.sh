#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a zoom step costs: the build's bench/zoom_step takes every window of
# the program through each step from 100 % to 500 % and back, ROUNDS times,
# on a private X server with a 4K screen, each once the last has settled,
# and prints for each step the median and the largest processor and wall
# time, over all windows and rounds, from the step until the window has
# been laid out again and its paint sent to the screen, and the median of
# its page faults. With --instructions it also counts, under callgrind,
# each step's instructions in one round: the median and the largest over
# the windows (valgrind's headers, when the bench was built, give each step
# a profile of its own).
#
# Usage: bench/zoom_step.sh BUILD_DIR [ROUNDS] [--instructions]
# Needs Xvfb (and valgrind for --instructions) and the target zoom_step built.

set -u

# shellcheck source=bench/in_process.sh
. "$(dirname "$0")/in_process.sh"
in_process_bench zoom_step 5 "$@"
rounds=$count
start_private_x 600 649 3840x2160 || die "Xvfb found no free display from :600 to :649"

echo "Xvfb (pid $xvfb_pid) on $DISPLAY, 3840x2160; $rounds rounds of 16 steps, each window"
(private_x_env "$bench" "$rounds") >"$work/times" 2>"$work/log" || { cat "$work/log" >&2; die "the run failed"; }

if [ -n "$instructions" ]; then
    # Each step dumps a profile of its own (cg.out.N), named by where it
    # goes from and to; everything else is counted in none of them.
    (private_x_env valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
        "$bench" 1) >/dev/null 2>"$work/log" || { cat "$work/log" >&2; die "the callgrind run failed"; }
    for profile in "$work"/cg.out.*; do
        step=$(sed -n 's/^desc: Trigger: Client Request: step \([0-9]*\) \([0-9]*\)$/\1\t\2/p' "$profile")
        [ -n "$step" ] && printf '%s\t%s\n' "$step" "$(sed -n 's/^summary: \([0-9]*\).*/\1/p' "$profile")"
    done | sort -n -k1,1 -k2,2 -k3,3 | awk -F '\t' '
        { key = $1 "\t" $2; counts[key] = counts[key] " " $3; n[key]++ }
        END {
            for (key in n) {
                k = split(substr(counts[key], 2), c, " ")
                printf "%s\t%.1f\t%.1f\n", key, c[int((k + 1) / 2)] / 1e6, c[k] / 1e6
            }
        }' >"$work/instructions"
    [ -s "$work/instructions" ] || die "the build's zoom_step has no profiles of its own (built without valgrind's headers)"
fi

printf '%-12s %9s %9s %9s %9s %7s' "step" "cpu ms" "largest" "wall ms" "largest" "faults"
[ -z "$instructions" ] || printf ' %9s %9s' "M instr" "largest"
echo
awk -F '\t' -v with="$instructions" -v file="$work/instructions" '
    BEGIN {
        if (with != "")
            while ((getline line < file) > 0) { split(line, f, "\t"); m[f[1] " " f[2]] = f[3]; top[f[1] " " f[2]] = f[4] }
    }
    {
        printf "%-12s %9.2f %9.2f %9.2f %9.2f %7d", $1 " → " $2 " %", $3 / 1000, $4 / 1000, $5 / 1000, $6 / 1000, $7
        if (with != "") printf " %9.1f %9.1f", m[$1 " " $2], top[$1 " " $2]
        printf "\n"
    }' "$work/times"
