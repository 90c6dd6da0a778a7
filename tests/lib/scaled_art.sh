# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, after tests/lib/testlib.sh, by the tests that read the main window's pictures off a
# screen at a screen scale: the art as the window is to show it at a scale (drawn by the art
# generator), and its comparison with a screenshot, pixel for pixel.

# The pictures checked: the control, the drawing it shows, whether it lets the window show through
# its key colour, and how much of it, from its top-left corner, is on screen alone at every scale
# checked (pixels at 100 %; "all": the whole picture). The die whole, the top-left corner beside
# the gender box, one strip of the top edge and one of the left edge.
scaled_pictures="die die transparent all
topLeftCorner corner-top-left transparent 32
topBorder2 frame-top opaque all
leftBorder1 frame-left opaque all"

# device SCALE LENGTH: a length of pixels at 100 % in device pixels at SCALE, whole in what is
# checked.
device() { awk -v v="$2" -v s="$1" 'BEGIN { printf "%d", v * s }'; }

# _as_shown PICTURE TRANSPARENT OUT: the picture as the window shows it, its key colour (that of its
# bottom-left pixel) replaced by the window's silver.
_as_shown() {
    if [ "$2" = transparent ]; then
        local key
        key=$(convert "$1" -format "%[pixel:p{0,$(($(identify -format %h "$1") - 1))}]" info:)
        convert "$1" -fill 'rgb(192,192,192)' -opaque "$key" "$3"
    else
        convert "$1" "$3"
    fi
}

# differing SCREEN PICTURE TRANSPARENT LEFT TOP EXTENT: how many pixels differ between the screen
# at LEFT,TOP (device pixels) and the picture, over EXTENT of it (device pixels, or "all").
differing() {
    local geometry=$6
    _as_shown "$2" "$3" "$TEST_DIR/want.png"
    [ "$geometry" = all ] && geometry=$(identify -format '%wx%h' "$TEST_DIR/want.png") ||
        geometry="${geometry}x$geometry"
    convert "$TEST_DIR/want.png" -crop "$geometry+0+0" +repage "$TEST_DIR/want.png"
    convert "$1" -crop "$geometry+$4+$5" +repage "$TEST_DIR/got.png"
    compare -metric AE "$TEST_DIR/got.png" "$TEST_DIR/want.png" null: 2>&1 || true
}

# pictures_shown SCALE SCREEN ART LEFT LOWEST [DRAWING]: whether the pictures on the screen are the
# art in the folder ART (tumbaris-drawart --scale SCALE ART), with the client area's left edge at
# LEFT and its top in one of the three rows from LOWEST on (where the top falls inside a device
# pixel, painting lands on a row beside it); with DRAWING, only the die's place is checked,
# showing that drawing (die-pressed). Prints the client area's top where they are, and what
# differed where not.
pictures_shown() {
    local scale=$1 screen=$2 art=$3 left=$4 lowest=$5 only=${6:-} d control drawing x y
    local transparency extent die_x die_y client_top
    read -r die_x die_y _ <<<"$(ui_rect die)"
    for client_top in $(seq "$lowest" "$((lowest + 2))"); do
        d=$(differing "$screen" "$art/${only:-die}.png" transparent \
            "$((left + $(device "$scale" "$die_x")))" "$((client_top + $(device "$scale" "$die_y")))" all)
        [ "$d" = 0 ] && break
    done
    [ "$d" = 0 ] || { echo "the die is not the art at $scale"; return 1; }
    [ -z "$only" ] || { echo "$client_top"; return 0; }
    while read -r control drawing transparency extent; do
        read -r x y _ <<<"$(ui_rect "$control")"
        [ "$extent" = all ] || extent=$(device "$scale" "$extent")
        d=$(differing "$screen" "$art/$drawing.png" "$transparency" \
            "$((left + $(device "$scale" "$x")))" "$((client_top + $(device "$scale" "$y")))" "$extent")
        [ "$d" = 0 ] || { echo "$drawing differs from the art at $scale in $d pixels"; return 1; }
    done <<<"$scaled_pictures"
    echo "$client_top"
}
