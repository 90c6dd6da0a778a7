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
. "$here/../lib/xvfb.sh"
. "$here/scaled_art.sh"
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
for scale in 1 1.25 1.5 2; do
    art=$work/art-$scale
    draw_art "$art" || fail "the art could not be drawn at $scale"
    QT_SCALE_FACTOR=$scale "$program" >"$work/app-$scale.log" 2>&1 &
    app=$!
    found() {
        window=$(xdotool search --onlyvisible --class tumbaris 2>/dev/null | head -n 1)
        [ -n "$window" ]
    }
    poll 20 found || fail "at $scale the main window did not appear"
    # The client area fills the window below the menu bar.
    window_geometry "$window"
    lowest=$(awk -v y="$Y" -v h="$HEIGHT" -v s="$scale" 'BEGIN { printf "%d", y + h - 209 * s - 1 }')
    screen=$work/screen-$scale.png
    shown() {
        import -window root "$screen" 2>/dev/null &&
            pictures_shown "$screen" "$art" "$X" "$lowest" "$@"
    }
    poll 20 shown || fail "at $scale $mismatch (the screen is kept)"

    # Held down, the pressed die covers the die.
    xdotool mousemove "$((X + $(device 82)))" "$((client_top + $(device 130)))" mousedown 1
    poll 20 shown die-pressed.png || fail "at $scale the pressed die is not the art at that scale"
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
