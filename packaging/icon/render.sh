#!/bin/sh
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Re-renders the program's icon pictures from numeri-relativi.svg, at every
# size that the desktop entry and the window icon offer, and at those the
# web page offers a tablet's home screen (cmake/facts.cmake).
# Only needed after the SVG changes; the build uses the committed PNGs.
# Uses rsvg-convert (librsvg2-bin) when present, else ImageMagick's convert.
set -eu
cd "$(dirname "$0")"
sizes=$(sed -n 's/^set(NUMERI_ICON_SIZES \(.*\))$/\1/p' ../../cmake/facts.cmake)
[ -n "$sizes" ] || { echo "render.sh: no NUMERI_ICON_SIZES in cmake/facts.cmake" >&2; exit 1; }
web_sizes=$(sed -n 's/^set(NUMERI_WEB_ICON_SIZES \(.*\))$/\1/p' ../../cmake/facts.cmake)
[ -n "$web_sizes" ] || { echo "render.sh: no NUMERI_WEB_ICON_SIZES in cmake/facts.cmake" >&2; exit 1; }
for size in $sizes $web_sizes; do
    out=numeri-relativi-$size.png
    if command -v rsvg-convert >/dev/null 2>&1; then
        rsvg-convert --width "$size" --height "$size" --format png \
            --output "$out" numeri-relativi.svg
    else
        convert -background none -density "$((size * 3))" numeri-relativi.svg \
            -resize "${size}x$size" -strip "PNG32:$out"
    fi
    echo "rendered $out"
done
