#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The art generator still draws the committed pictures: it redraws them into a scratch folder and
# every picture (the emblem, the icon's, the windows' drawings kept as the tests' reference), and
# every size inside the .ico and .icns files, must match the committed one pixel by pixel. One
# unit of 255 per channel is allowed: Qt's smooth scaling picks its SIMD code by processor, and
# the last bit of a blend may round either way.
# usage: art_redraw.sh PATH_TO_DRAWART ASSETS_DIR REFERENCE_DIR
set -euo pipefail
drawart=$1
assets=$(realpath "$2")
references=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/new" "$work/references"
"$(dirname "$0")/../../tools/art/redraw.sh" "$drawart" "$work/new" "$work/references" >/dev/null
failed=0
same() { # A B: the number of pixels that differ by more than the allowance, or a failure
    local differing
    differing=$(compare -metric AE -fuzz 0.4% "$1" "$2" null: 2>&1) || true
    if [ "$differing" != 0 ]; then
        echo "FAIL: $(basename "$2") differs from the redrawn picture: $differing" >&2
        failed=1
    fi
}
for picture in "$assets"/*.png "$assets"/*.jpg; do
    same "$work/new/$(basename "$picture")" "$picture"
done
for picture in "$references"/*.png; do
    same "$work/references/$(basename "$picture")" "$picture"
done
mkdir -p "$work"/{old,new}-ico "$work"/{old,new}-icns
icotool -x -o "$work/old-ico" "$assets/tumbaris.ico"
icotool -x -o "$work/new-ico" "$work/new/tumbaris.ico"
icns2png -x -o "$work/old-icns" "$assets/tumbaris.icns" >/dev/null 2>&1 || true
icns2png -x -o "$work/new-icns" "$work/new/tumbaris.icns" >/dev/null 2>&1 || true
for picture in "$work"/old-ico/*.png "$work"/old-icns/*.png; do
    same "${picture/old-/new-}" "$picture"
done
[ "$failed" -eq 0 ] && echo "the committed pictures are what the generator draws"
exit "$failed"
