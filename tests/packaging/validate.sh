#!/bin/sh
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a validator on an installed file: passes when the validator does.
# Usage: validate.sh VALIDATOR [ARGUMENT...] FILE
# Exits 77 (skipped) when the validator is not installed (Debian packages
# desktop-file-utils and appstream).
[ $# -ge 2 ] || { echo "usage: $0 VALIDATOR [ARGUMENT...] FILE" >&2; exit 2; }
command -v "$1" >/dev/null 2>&1 || { echo "SKIP: $1 not found" >&2; exit 77; }
for file; do :; done
[ -f "$file" ] || { echo "FAIL: $file was not installed" >&2; exit 1; }
"$@"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: $1 found faults in $file (status $status)" >&2; exit 1; }
echo "PASS: $1 accepts $file"
