#!/bin/sh
# Builds the ReadNumber fuzzer with clang and runs it for DURATION seconds
# on a copy of the seed corpus, all inside WORKDIR, so the source tree is
# never written to. Exits non-zero when the build fails or libFuzzer finds a
# crash, a sanitizer report or a broken property.
#
#   run_fuzz.sh DURATION [WORKDIR]        (FUZZ_CXX picks the compiler)
set -eu

duration=${1:?usage: run_fuzz.sh DURATION [WORKDIR]}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${2:-${TMPDIR:-/tmp}/fuzz_read_number}
cxx=${FUZZ_CXX:-clang++}

mkdir -p "$work/corpus" "$work/artifacts"
"$cxx" -std=c++20 -O1 -g -Wall -Wextra \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root" \
    "$here/fuzz_read_number.cpp" "$root/exercise/read_number.cpp" \
    -o "$work/fuzz_read_number"

cp "$here"/corpus/* "$work/corpus/"

# -runs caps the work on a very fast machine; the time limit is the usual end.
exec "$work/fuzz_read_number" \
    -max_total_time="$duration" \
    -runs=200000000 \
    -max_len=4096 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" \
    "$work/corpus"
