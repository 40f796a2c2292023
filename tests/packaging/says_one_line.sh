#!/bin/sh
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND and expects it to end with STATUS, having printed nothing on
# standard output and one line of at most 200 characters, matching the
# extended regular expression PATTERN, on standard error.
# Usage: says_one_line.sh STATUS PATTERN COMMAND [ARGUMENT...]
[ $# -ge 3 ] || { echo "usage: $0 STATUS PATTERN COMMAND [ARGUMENT...]" >&2; exit 2; }
expected=$1
pattern=$2
shift 2
out=$(mktemp) && err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err"
status=$?
echo "status $status; standard error:"
cat "$err"
[ "$status" -eq "$expected" ] || { echo "FAIL: status $status, not $expected"; exit 1; }
[ ! -s "$out" ] || { echo "FAIL: it printed on standard output:"; cat "$out"; exit 1; }
[ "$(wc -l <"$err")" -eq 1 ] || { echo "FAIL: not one line on standard error"; exit 1; }
[ "$(wc -c <"$err")" -le 201 ] || { echo "FAIL: a line of more than 200 characters"; exit 1; }
grep -Eq -e "$pattern" "$err" || { echo "FAIL: it does not say /$pattern/"; exit 1; }
echo "PASS"
