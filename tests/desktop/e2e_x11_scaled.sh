#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The pictures on a real X server at whole and fractional screen scales (QT_SCALE_FACTOR), as Qt's
# X11 platform puts them on screen: the die, the pressed die and the frame are, pixel for pixel,
# the art drawn at that scale (tumbaris-drawart --scale), 100 % included.
# usage: e2e_x11_scaled.sh PATH_TO_TUMBARIS PATH_TO_DRAWART
set -euo pipefail
program=$(realpath "$1")
drawart=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
. "$here/../lib/scaled_art.sh"
test_begin "$0" "$@"

start_xvfb 1600x1000x24
start_openbox
for scale in 1 1.25 1.5 2; do
    art=$TEST_DIR/art-$scale
    mkdir "$art"
    "$drawart" --scale "$scale" "$art" || fail "the art could not be drawn at $scale"
    QT_SCALE_FACTOR=$scale spawn "$program" >"$TEST_DIR/app-$scale.log" 2>&1
    app=$!
    found() {
        window=$(xdotool search --onlyvisible --class tumbaris 2>/dev/null | head -n 1)
        [ -n "$window" ]
    }
    poll 20 found || fail "at $scale the main window did not appear"
    # The client area fills the window below the menu bar.
    read -r left y _ height <<<"$(window_geometry "$window")"
    lowest=$(awk -v y="$y" -v h="$height" -v c="$CLIENT_HEIGHT" -v s="$scale" \
        'BEGIN { printf "%d", y + h - c * s - 1 }')
    screen=$TEST_DIR/screen-$scale.png
    shown() {
        x_screenshot "$screen" || { echo "no screenshot"; return 1; }
        pictures_shown "$scale" "$screen" "$art" "$left" "$lowest" "$@"
    }
    client_top=$(poll_value 20 shown) || fail "at $scale $client_top (the screen is kept)"

    # Held down, the pressed die covers the die.
    read -r die_x die_y <<<"$(ui_point die 0 0)"
    xdotool mousemove "$((left + $(device "$scale" "$die_x")))" \
        "$((client_top + $(device "$scale" "$die_y")))" mousedown 1
    why=$(poll_value 20 shown die-pressed) || fail "at $scale the pressed die is not the art: $why"
    xdotool mouseup 1
    wmctrl -i -c "$window"
    expect_exit "$app" 20 "at $scale closing the window"
    expect_silence "$TEST_DIR/app-$scale.log"
    echo "at $scale the die, the pressed die and the frame are the art drawn at that scale"
done
