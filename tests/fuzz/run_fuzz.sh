#!/bin/sh
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the ReadNumber fuzzer for DURATION seconds on a copy of the seed
# corpus, all inside WORKDIR, so the source tree is never written to. Exits
# non-zero when libFuzzer finds a crash, a sanitizer report or a broken
# property.
#
#   run_fuzz.sh DURATION FUZZER WORKDIR
set -eu

duration=${1:?usage: run_fuzz.sh DURATION FUZZER WORKDIR}
fuzzer=${2:?usage: run_fuzz.sh DURATION FUZZER WORKDIR}
work=${3:?usage: run_fuzz.sh DURATION FUZZER WORKDIR}
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$here"/corpus/* "$work/corpus/"

# -runs caps the work on a very fast machine; the time limit is the usual end.
exec "$fuzzer" \
    -max_total_time="$duration" \
    -runs=200000000 \
    -max_len=4096 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" \
    "$work/corpus"
