#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The pictures on a Wayland compositor with a fractional scale, as KDE Plasma runs laptops at
# 125 % and 150 %: KWin, nested on a virtual X screen, with its output at that scale in its
# settings. The compositor asks the program for the scale (wp_fractional_scale_v1), the program
# draws at it, and on KWin's screen the die, the pressed die and the frame are, pixel for pixel,
# the art drawn at that scale (tumbaris-drawart --scale). Standard error holds nothing but the
# protocol log.
# usage: e2e_wayland_scaled.sh PATH_TO_TUMBARIS PATH_TO_DRAWART
set -euo pipefail
program=$(realpath "$1")
drawart=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
. "$here/../lib/scaled_art.sh"
. "$here/desktops/parts/kwin.sh"
test_begin --dbus "$0" "$@"

start_xvfb 1600x1000x24
for scale in 1.25 1.5; do
    # The output's scale is a setting of KWin's, as Plasma's display settings write it, for an
    # output of 1280 × 960 pixels.
    config=$TEST_DIR/kwin-$scale
    mkdir -p "$config"
    cat >"$config/kwinoutputconfig.json" <<EOF
[
    {"name": "outputs", "data": [{"connectorName": "X11-0", "scale": $scale,
                                  "mode": {"width": 1280, "height": 960, "refreshRate": 60000}}]},
    {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true,
        "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}
]
EOF
    start_kwin "tumbaris-scaled-$scale" 1280 960 "$config"

    art=$TEST_DIR/art-$scale
    mkdir "$art"
    "$drawart" --scale "$scale" "$art" || fail "the art could not be drawn at $scale"
    log=$TEST_DIR/protocol-$scale.log
    WAYLAND_DISPLAY=tumbaris-scaled-$scale QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        spawn "$program" 2>"$log"
        app=$!
    # The scale in 120ths, as the protocol states it.
    asked="preferred_scale($(awk -v s="$scale" 'BEGIN { printf "%d", s * 120 }'))"
    told() { grep -qF "$asked" "$log"; }
    poll 20 told || fail "at $scale KWin did not ask the program for $asked"

    # The client area: the one silver block on the screen, whose left edge and bottom are the
    # client area's; its top lies 209 pixels of 100 % above its bottom. Where an edge falls inside
    # a device pixel, painting lands beside it. Prints the client area's "LEFT TOP".
    screen=$TEST_DIR/screen-$scale.png
    shown() {
        x_screenshot "$screen" || { echo "no screenshot"; return 1; }
        local w h x y lowest client_left client_top
        read -r w h x y <<<"$(client_area "$screen")"
        [ "${w:-0}" -ge "$(device "$scale" "$CLIENT_WIDTH")" ] || { echo "no client area"; return 1; }
        lowest=$(awk -v b=$((y + h)) -v c="$CLIENT_HEIGHT" -v s="$scale" \
            'BEGIN { printf "%d", b - c * s - 1 }')
        for client_left in $((x - 1)) "$x" $((x + 1)); do
            client_top=$(pictures_shown "$scale" "$screen" "$art" "$client_left" "$lowest" "$@") &&
                { echo "$client_left $client_top"; return 0; }
        done
        echo "$client_top"
        return 1
    }
    corner=$(poll_value 20 shown) || fail "at $scale on KWin's screen $corner (the screen is kept)"
    read -r client_left client_top <<<"$corner"

    # Held down through KWin's seat, the pressed die covers the die.
    read -r die_x die_y <<<"$(ui_point die 0 0)"
    xdotool mousemove "$((client_left + $(device "$scale" "$die_x")))" \
        "$((client_top + $(device "$scale" "$die_y")))" sleep 0.2 mousedown 1
    why=$(poll_value 20 shown die-pressed) || fail "at $scale the pressed die is not the art: $why"
    xdotool mouseup 1

    kill "$app" "$kwin"
    wait "$app" "$kwin" 2>/dev/null || true
    expect_silence "$log" "^\\[ *[0-9.]*\\]"
    echo "at $scale on KWin the die, the pressed die and the frame are the art drawn at that scale"
done
