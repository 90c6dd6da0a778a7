#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The pictures on a real X server at whole and fractional screen scales (QT_SCALE_FACTOR), as Qt's
# X11 platform puts them on screen: the die, the pressed die and the frame are, pixel for pixel,
# the art drawn at that scale (tumbaris-drawart --scale), and at 100 % the committed pictures.
# usage: e2e_x11_scaled.sh PATH_TO_TUMBARIS PATH_TO_DRAWART ASSETS_DIR
set -euo pipefail
program=$(realpath "$1")
drawart=$(realpath "$2")
assets=$(realpath "$3")
. "$(dirname "$(realpath "$0")")/xvfb.sh"
work=$(mktemp -d)
app=""
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap end_test EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_xvfb 1600x1000x24
start_openbox

# The pictures checked: where each sits in the client area (pixels at 100 %), whether it lets the
# window show through its key colour, and how much of it, from its top-left corner, is on screen
# alone at every scale checked (pixels at 100 %; "all": the whole picture). The die and the
# pressed die whole, the top-left corner beside the gender box, one strip of the top edge
# and one of the left edge.
pictures="die.png 32 80 transparent all
corner-top-left.png 0 0 transparent 32
frame-top.png 104 8 opaque all
frame-left.png 8 40 opaque all"

# expected PICTURE TRANSPARENT OUT: the picture as the window shows it, its key colour (that of
# its bottom-left pixel) replaced by the window's silver.
expected() {
    if [ "$2" = transparent ]; then
        local key
        key=$(convert "$1" -format "%[pixel:p{0,$(($(identify -format %h "$1") - 1))}]" info:)
        convert "$1" -fill 'rgb(192,192,192)' -opaque "$key" "$3"
    else
        convert "$1" "$3"
    fi
}

# differing SCREEN PICTURE TRANSPARENT LEFT TOP EXTENT: the number of pixels that differ between the
# screen at LEFT,TOP (device pixels) and the picture, over EXTENT of it.
differing() {
    local extent=$6 geometry
    expected "$2" "$3" "$work/want.png"
    if [ "$extent" = all ]; then
        geometry=$(identify -format '%wx%h' "$work/want.png")
    else
        geometry="${extent}x$extent"
    fi
    convert "$work/want.png" -crop "$geometry+0+0" +repage "$work/want.png"
    convert "$1" -crop "$geometry+$4+$5" +repage "$work/got.png"
    compare -metric AE "$work/got.png" "$work/want.png" null: 2>&1 || true
}

device() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }

for scale in 1 1.25 1.5 2; do
    art=$work/art-$scale
    mkdir -p "$art"
    if [ "$scale" = 1 ]; then
        cp "$assets"/*.png "$art/"
    else
        "$drawart" --scale "$scale" "$art" || fail "the art could not be drawn at $scale"
    fi

    QT_SCALE_FACTOR=$scale "$program" >"$work/app-$scale.log" 2>&1 &
    app=$!
    found() {
        window=$(xdotool search --onlyvisible --class tumbaris 2>/dev/null | head -n 1)
        [ -n "$window" ]
    }
    poll 20 found || fail "at $scale the main window did not appear"
    window_geometry "$window"
    # The client area fills the window below the menu bar; where its top falls inside a device
    # pixel, Qt's painting lands on a pixel row beside it. The die says which.
    lowest=$(awk -v y="$Y" -v h="$HEIGHT" -v s="$scale" 'BEGIN { printf "%d", y + h - 209 * s - 1 }')
    screen=$work/screen-$scale.png
    painted() {
        import -window root "$screen" 2>/dev/null || return 1
        for client_top in $(seq "$lowest" "$((lowest + 2))"); do
            [ "$(differing "$screen" "$art/die.png" transparent "$((X + $(device 32)))" \
                "$((client_top + $(device 80)))" all)" = 0 ] && return 0
        done
        return 1
    }
    poll 20 painted || fail "at $scale the die on screen is not the art at that scale (screen kept)"
    while read -r picture left top transparency extent; do
        [ "$extent" = all ] || extent=$(device "$extent")
        d=$(differing "$screen" "$art/$picture" "$transparency" "$((X + $(device "$left")))" \
            "$((client_top + $(device "$top")))" "$extent")
        [ "$d" = 0 ] || fail "at $scale $picture differs from the art at that scale in $d pixels"
    done <<<"$pictures"

    # Held down, the pressed die covers the die.
    xdotool mousemove "$((X + $(device 82)))" "$((client_top + $(device 130)))" mousedown 1
    pressed() {
        import -window root "$screen" 2>/dev/null &&
            [ "$(differing "$screen" "$art/die-pressed.png" transparent "$((X + $(device 32)))" \
                "$((client_top + $(device 80)))" all)" = 0 ]
    }
    poll 20 pressed || fail "at $scale the pressed die on screen is not the art at that scale"
    xdotool mouseup 1
    wmctrl -i -c "$window"
    poll 20 sh -c "! kill -0 $app 2>/dev/null" || fail "at $scale the program did not end"
    wait "$app" || fail "at $scale the program ended with $?"
    app=""
    if [ -s "$work/app-$scale.log" ]; then
        cat "$work/app-$scale.log" >&2
        fail "at $scale the program wrote to its output"
    fi
    echo "at $scale the die, the pressed die and the frame are the art drawn at that scale"
done
