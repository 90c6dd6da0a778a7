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
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
drawart=$1
assets=$(realpath "$2")
references=$(realpath "$3")
mkdir -p "$TEST_DIR/new" "$TEST_DIR/references"
"$(dirname "$0")/../../tools/art/redraw.sh" "$drawart" "$TEST_DIR/new" "$TEST_DIR/references" >/dev/null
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
    same "$TEST_DIR/new/$(basename "$picture")" "$picture"
done
for picture in "$references"/*.png; do
    same "$TEST_DIR/references/$(basename "$picture")" "$picture"
done
mkdir -p "$TEST_DIR"/{old,new}-ico "$TEST_DIR"/{old,new}-icns
icotool -x -o "$TEST_DIR/old-ico" "$assets/tumbaris.ico"
icotool -x -o "$TEST_DIR/new-ico" "$TEST_DIR/new/tumbaris.ico"
icns2png -x -o "$TEST_DIR/old-icns" "$assets/tumbaris.icns" >/dev/null 2>&1 || true
icns2png -x -o "$TEST_DIR/new-icns" "$TEST_DIR/new/tumbaris.icns" >/dev/null 2>&1 || true
for picture in "$TEST_DIR"/old-ico/*.png "$TEST_DIR"/old-icns/*.png; do
    same "${picture/old-/new-}" "$picture"
done
[ "$failed" -eq 0 ] && echo "the committed pictures are what the generator draws"
exit "$failed"
