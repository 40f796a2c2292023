# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that run one of the build's bench programs on a
# private X server: reads "BUILD_DIR [COUNT] [--instructions]", checks what
# is needed, and makes the private workplace.
#
#   in_process_bench NAME DEFAULT_COUNT "$@"
#
# sets bench (the program), build, count and instructions (empty or "yes");
# bench_arguments reads the arguments alone, for startup.sh, which starts
# programs of its own.

die() { echo "${bench_name:-bench}: $*" >&2; exit 1; }

# bench_arguments DEFAULT_COUNT "$@": reads "BUILD_DIR [COUNT]
# [--instructions]" into build, count and instructions (empty or "yes").
bench_arguments() {
    local default=$1 arg
    shift
    [ $# -ge 1 ] && [ $# -le 3 ] || { echo "usage: $0 BUILD_DIR [COUNT] [--instructions]" >&2; exit 2; }
    build=$1
    count=$default
    instructions=
    for arg in "${@:2}"; do
        case $arg in
        --instructions) instructions=yes ;;
        *) count=$arg ;;
        esac
    done
    [[ $count =~ ^[1-9][0-9]*$ ]] || die "the count must be a positive whole number, not '$count'"
    command -v Xvfb >/dev/null 2>&1 || die "Xvfb not found (Debian package xvfb)"
    [ -z "$instructions" ] || command -v valgrind >/dev/null 2>&1 || die "valgrind not found"
}

in_process_bench() {
    local name=$1 default=$2
    shift 2
    bench_name=$name
    bench_arguments "$default" "$@"
    bench=$build/bench/$name
    [ -x "$bench" ] || die "$bench is not an executable file; build $name first"

    # shellcheck source=tests/e2e/private_x.sh
    . "$(dirname "$0")/../tests/e2e/private_x.sh"
    private_x_workplace "$name"
}
