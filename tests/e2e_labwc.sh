#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on labwc, a compositor that draws title bars itself, with minimise, maximise and
# close: headless, in a runtime folder and session bus of this test's own, its screen read with
# grim, its windows driven through its foreign-toplevel interface with wlrctl, as a taskbar would.
# A maximise and a full-screen request leave the window at its size and place; closing it ends
# the program with exit code 0; nothing but the protocol log reaches standard error.
# usage: e2e_labwc.sh PATH_TO_TUMBARIS
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/xvfb.sh"
in_dbus_session "$0" "$@"
work=$(mktemp -d)
server="" # labwc
app=""
trap end_test EXIT
fail() {
    echo "FAIL: $*" >&2
    tail -n 20 "$work/protocol.log" 2>/dev/null | sed 's/^/  protocol: /' >&2
    exit 1
}

# labwc with its defaults (an empty folder of settings), on a virtual output of 1280 × 720.
XDG_CONFIG_HOME=$work WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_HEADLESS_OUTPUTS=1 labwc >"$work/labwc.log" 2>&1 &
server=$!
socket() { ls "$XDG_RUNTIME_DIR" | grep -x 'wayland-[0-9]*' | head -n 1; }
poll 20 eval 'test -n "$(socket)"' || fail "labwc did not start"
WAYLAND_DISPLAY=$(socket)
export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
unset DISPLAY

WAYLAND_DEBUG=client "$program" 2>"$work/protocol.log" &
app=$!

# The client area on labwc's screen: the one silver block (sets w, h, x, y).
client_area() {
    grim "$work/shot.png" 2>/dev/null || return 1
    read -r w h x y <<<"$(convert "$work/shot.png" -fill black +opaque 'rgb(192,192,192)' \
        -fill white -opaque 'rgb(192,192,192)' -format '%@' info: 2>/dev/null | tr 'x+' '  ')"
    [ "${w:-0}" -ge 385 ] && [ "${h:-0}" -ge 209 ]
}
poll 30 client_area || fail "the main window is not on labwc's screen"
grep -q 'zxdg_toplevel_decoration_v1[@#][0-9]*\.configure(2)' "$work/protocol.log" ||
    fail "labwc did not take the title bar on itself (server-side)"
designed="$w $h $x $y"

# configures SIZE: how many configures of that size the program has had.
configures() { grep -c "xdg_toplevel[@#][0-9]*\.configure($1, " "$work/protocol.log" || true; }
for request in maximize fullscreen; do
    before=$(configures '385, 228')
    wlrctl toplevel "$request" 'title:Тумбарис' || fail "wlrctl could not $request the window"
    # The program asks to leave the state, and labwc gives the window its size back.
    asked() { grep -q "xdg_toplevel[@#][0-9]*\.unset_${request/maximize/maximized}()" "$work/protocol.log"; }
    poll 20 asked || fail "the program did not decline the ${request} request"
    back() { [ "$(configures '385, 228')" -gt "$before" ]; }
    poll 20 back || fail "labwc did not give the window its size back after ${request}"
    same_place() { client_area && [ "$w $h $x $y" = "$designed" ]; }
    poll 20 same_place || fail "after ${request} the client area is ${w}x$h+$x+$y, not as before"
done
grep -q 'unset_fullscreen()' "$work/protocol.log" || fail "no unset_fullscreen"

# Closed as labwc's close button and taskbars close it.
wlrctl toplevel close 'title:Тумбарис' || fail "wlrctl could not close the window"
poll 20 sh -c "! kill -0 $app 2>/dev/null" || fail "closing the window did not end the program"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
if grep -v '^\[ *[0-9.]*\]' "$work/protocol.log" | grep -q .; then
    grep -v '^\[ *[0-9.]*\]' "$work/protocol.log" >&2
    fail "the program wrote to standard error"
fi
echo "on labwc: its own title bar, maximise and full screen declined, closing ends the program with 0"
