#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the Debian package from the build tree, has lintian check it (no
# errors; its other findings are shown), unpacks it into a private root and
# starts the unpacked program on a private X server until the start menu
# shows, then closes it (START_AND_CLOSE, tests/e2e/start_and_close.sh, with
# the build's X11WIN helper).
#
# Usage: package_deb.sh BUILD_DIR START_AND_CLOSE X11WIN
# Exits 77 (skipped) when cpack's helpers or lintian are missing (Debian
# packages dpkg-dev and lintian), or when START_AND_CLOSE skips.

set -u
[ $# -eq 3 ] || { echo "usage: $0 BUILD_DIR START_AND_CLOSE X11WIN" >&2; exit 2; }
build=$1 start_and_close=$2 x11win=$3

for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not found" >&2; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/package_deb.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
debs=("$work"/out/numeri-relativi_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single numeri-relativi_*.deb: ${debs[*]}"
fi
deb=${debs[0]}
echo "made ${deb##*/}"

# As root lintian says so on standard error; that is no finding.
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>"$work/lintian.err"
status=$?
cat "$work/lintian.log"
grep -v 'running with root privileges is not recommended' "$work/lintian.err" >&2
[ "$status" -eq 0 ] || fail "lintian reports errors (status $status)"
echo "lintian: no errors"

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb could not unpack ${deb##*/}"
exe=$work/root/usr/bin/numeri-relativi
[ -x "$exe" ] || fail "the package holds no usr/bin/numeri-relativi"

"$start_and_close" "$exe" "$x11win"
