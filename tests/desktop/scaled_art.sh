# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that read the main window's pictures off a screen at a screen scale: the
# art as the window is to show it at $scale (drawn by $drawart), and its comparison with a
# screenshot, pixel for pixel. Scratch files go to $work.

# The pictures checked: where each sits in the client area (pixels at 100 %), whether it lets the
# window show through its key colour, and how much of it, from its top-left corner, is on screen
# alone at every scale checked (pixels at 100 %; "all": the whole picture). The die whole, the
# top-left corner beside the gender box, one strip of the top edge and one of the left edge.
scaled_pictures="die.png 32 80 transparent all
corner-top-left.png 0 0 transparent 32
frame-top.png 104 8 opaque all
frame-left.png 8 40 opaque all"

# device LENGTH: a length of pixels at 100 % in device pixels at $scale, whole in what is checked.
device() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }

# draw_art FOLDER: the pictures as the window is to show them at $scale.
draw_art() {
    mkdir -p "$1"
    "$drawart" --scale "$scale" "$1"
}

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
    _as_shown "$2" "$3" "$work/want.png"
    [ "$geometry" = all ] && geometry=$(identify -format '%wx%h' "$work/want.png") ||
        geometry="${geometry}x$geometry"
    convert "$work/want.png" -crop "$geometry+0+0" +repage "$work/want.png"
    convert "$1" -crop "$geometry+$4+$5" +repage "$work/got.png"
    compare -metric AE "$work/got.png" "$work/want.png" null: 2>&1 || true
}

# pictures_shown SCREEN ART LEFT LOWEST [PICTURE]: whether the pictures on the screen are the art
# in the folder ART, with the client area's left edge at LEFT and its top in one of the three rows
# from LOWEST on (where the top falls inside a device pixel, painting lands on a row beside it);
# with PICTURE, only the die's place is checked, showing that picture (die-pressed.png). Sets
# client_top, and on a mismatch `mismatch` to what differed.
pictures_shown() {
    local screen=$1 art=$2 left=$3 lowest=$4 only=${5:-} d picture x y transparency extent
    mismatch="the die is not the art at $scale"
    for client_top in $(seq "$lowest" "$((lowest + 2))"); do
        d=$(differing "$screen" "$art/${only:-die.png}" transparent "$((left + $(device 32)))" \
            "$((client_top + $(device 80)))" all)
        [ "$d" = 0 ] && break
    done
    [ "$d" = 0 ] || return 1
    [ -n "$only" ] && return 0
    while read -r picture x y transparency extent; do
        [ "$extent" = all ] || extent=$(device "$extent")
        d=$(differing "$screen" "$art/$picture" "$transparency" "$((left + $(device "$x")))" \
            "$((client_top + $(device "$y")))" "$extent")
        [ "$d" = 0 ] || { mismatch="$picture differs from the art at $scale in $d pixels"; return 1; }
    done <<<"$scaled_pictures"
}
