#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page at device pixel ratios whole and fractional, as browser zoom or a dense screen gives
# them: the die, the pressed die and the frame are, pixel for pixel, the art drawn at that scale
# (tumbaris-drawart --scale, the Linux build's), as on the desktops.
# usage: page_scaled.sh SITE_FOLDER MAIN_WINDOW_UI PATH_TO_DRAWART
set -euo pipefail
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
. "$here/../lib/scaled_art.sh"
site=$(realpath "$1")
ui=$(realpath "$2")
drawart=$(realpath "$3")
test_begin "$0" "$@"

for scale in 1 1.25 1.5 2; do
    art=$TEST_DIR/art-$scale
    mkdir "$art"
    "$drawart" --scale "$scale" "$art" || fail "the art could not be drawn at $scale"
    shots=$TEST_DIR/page-$scale
    place=$(/usr/bin/python3 "$here/page_at_scale.py" "$site" "$ui" "$scale" "$shots") ||
        fail "the page at $scale could not be shown"
    read -r left lowest <<<"$place"
    why=$(pictures_shown "$scale" "$shots/raised.png" "$art" "$left" "$lowest") ||
        fail "in the page at $scale $why"
    why=$(pictures_shown "$scale" "$shots/pressed.png" "$art" "$left" "$lowest" die-pressed) ||
        fail "in the page at $scale the pressed die is not the art: $why"
    echo "in the page at $scale the die, the pressed die and the frame are the art at that scale"
done
