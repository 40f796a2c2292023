#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# What "Ok" costs until Somma has been painted, with the teacher's
# explanations on and off: the build's bench/explain_paint answers a wrong
# sum ROUNDS times each way on a private X server, and this prints the
# median processor and wall times of each, the ratio of on to off, and in
# how many rounds the number line had painted the explanation in the same
# frame as the banner.
#
# Usage: bench/explain_paint.sh BUILD_DIR [ROUNDS]
# Needs Xvfb and the target explain_paint built.

set -u

# shellcheck source=bench/in_process.sh
. "$(dirname "$0")/in_process.sh"
in_process_bench explain_paint 20 "$@"
rounds=$count
start_private_x 650 699 || die "Xvfb found no free display from :650 to :699"

median() { sort -n | awk '{ v[NR] = $1 } END { h = int((NR + 1) / 2); print (NR % 2) ? v[h] : (v[h] + v[h + 1]) / 2 }'; }

echo "Xvfb (pid $xvfb_pid) on $DISPLAY; $rounds answers each way; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-14s %10s %10s %16s\n' "explanations" "cpu ms" "wall ms" "line in frame"
declare -A wall
for way in off on; do
    (private_x_env "$bench" "$rounds" "$way") >"$work/$way" 2>"$work/log" || { cat "$work/log" >&2; die "the run with explanations $way failed"; }
    cpu=$(cut -f1 "$work/$way" | median)
    wall[$way]=$(cut -f2 "$work/$way" | median)
    framed=$(awk -F '\t' '$3 == 1' "$work/$way" | wc -l)
    printf '%-14s %10.2f %10.2f %16s\n' "$way" "$(echo "$cpu / 1000" | bc -l)" "$(echo "${wall[$way]} / 1000" | bc -l)" "$framed of $rounds"
done
printf 'on / off, wall: %.2f\n' "$(echo "${wall[on]} / ${wall[off]}" | bc -l)"
