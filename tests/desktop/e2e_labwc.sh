#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on labwc, a compositor that draws title bars itself, with minimise, maximise and
# close: headless, in a runtime folder and session bus of this test's own, its screen read with
# grim, its windows driven through its foreign-toplevel interface with wlrctl, as a taskbar would,
# and its pointer through wlrctl too. A click on the die rolls; each Help window takes the keys
# and shuts out the die; a maximise and a full-screen request leave the window at its size and
# place; closing it ends the program with exit code 0; nothing but the protocol log reaches
# standard error.
# usage: e2e_labwc.sh PATH_TO_TUMBARIS
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
test_begin --dbus "$0" "$@"
on_failure 'tail -n 20 "$TEST_DIR/protocol.log" 2>/dev/null | sed "s/^/  protocol: /"'

# labwc with its defaults (an empty folder of settings), on a virtual output of 1280 × 720.
XDG_CONFIG_HOME=$TEST_DIR WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_HEADLESS_OUTPUTS=1 spawn labwc labwc >"$TEST_DIR/labwc.log" 2>&1
socket() { ls "$XDG_RUNTIME_DIR" | grep -x 'wayland-[0-9]*' | head -n 1; }
poll 20 eval 'test -n "$(socket)"' || fail "labwc did not start"
WAYLAND_DISPLAY=$(socket)
export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
unset DISPLAY

# The accessibility bus is up before the program starts, as on a desktop.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 spawn app "$program" 2>"$TEST_DIR/protocol.log"

# The client area on labwc's screen: the one silver block (sets w, h, x, y).
client_area() {
    grim "$TEST_DIR/shot.png" 2>/dev/null || return 1
    read -r w h x y <<<"$(convert "$TEST_DIR/shot.png" -fill black +opaque 'rgb(192,192,192)' \
        -fill white -opaque 'rgb(192,192,192)' -format '%@' info: 2>/dev/null | tr 'x+' '  ')"
    [ "${w:-0}" -ge "$CLIENT_WIDTH" ] && [ "${h:-0}" -ge "$CLIENT_HEIGHT" ]
}
poll 30 client_area || fail "the main window is not on labwc's screen"
grep -q 'zxdg_toplevel_decoration_v1[@#][0-9]*\.configure(2)' "$TEST_DIR/protocol.log" ||
    fail "labwc did not take the title bar on itself (server-side)"
designed="$w $h $x $y"
left=$((x + w - CLIENT_WIDTH)) top=$((y + h - CLIENT_HEIGHT)) # the client area's corner

# A click on the die rolls a name into the empty name box. labwc moves its pointer by steps from
# where it is, so the pointer goes to the screen's top-left corner first. The seat has a pointer
# only from wlrctl's first one on: the click waits until the program has one too and labwc has told
# it that the pointer is over its window (a busy program may ask for its pointer only after a
# quick click is over, and would never hear of the click).
labwc_name_ink() {
    grim "$TEST_DIR/shot.png" 2>/dev/null || return 1
    convert "$TEST_DIR/shot.png" -crop "$(ui_crop nameDisplay "$left" "$top")" +repage \
        -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}
[ "$(labwc_name_ink)" -eq 0 ] || fail "the name box is not empty at start"
# shellcheck disable=SC2046
{ wlrctl pointer move -10000 -10000 && wlrctl pointer move $(ui_point die "$left" "$top"); } ||
    fail "wlrctl could not move the pointer"
pointer_in() { grep -q 'wl_pointer[@#][0-9]*\.enter(' "$TEST_DIR/protocol.log"; }
poll 20 pointer_in || fail "labwc did not bring the pointer into the program's window"
wlrctl pointer click left || fail "wlrctl could not click"
inked() { [ "$(labwc_name_ink)" -gt 40 ]; }
poll 20 inked || fail "a click on the die put no name into the name box"

# Each Help window opens with the keys and shuts out the die; closed by labwc (the active window
# only, which is not the main window, so that closing that instead would end the test), the die
# rolls again.
atspi() { /usr/bin/python3 "$here/atspi_wayland.py" "$1" "$here/../../names/SyllableTables.h" || fail "$1"; }
# The Help window that opened is the program's active window, and not the main window.
help_has_keys() {
    wlrctl toplevel find app_id:org.tumbaris.Tumbaris state:active &&
        ! wlrctl toplevel find 'title:Тумбарис' state:active
}
for mode in about contacts; do
    atspi "$mode"
    poll 20 help_has_keys || fail "the $mode window does not have the keys: $(wlrctl toplevel list)"
    wlrctl toplevel close app_id:org.tumbaris.Tumbaris state:active
    atspi "$mode-closed"
done

# configures SIZE: how many configures of that size the program has had.
configures() { grep -c "xdg_toplevel[@#][0-9]*\.configure($1, " "$TEST_DIR/protocol.log" || true; }
for request in maximize fullscreen; do
    before=$(configures '385, 228')
    wlrctl toplevel "$request" 'title:Тумбарис' || fail "wlrctl could not $request the window"
    # The program asks to leave the state, and labwc gives the window its size back.
    asked() { grep -q "xdg_toplevel[@#][0-9]*\.unset_${request/maximize/maximized}()" "$TEST_DIR/protocol.log"; }
    poll 20 asked || fail "the program did not decline the ${request} request"
    back() { [ "$(configures '385, 228')" -gt "$before" ]; }
    poll 20 back || fail "labwc did not give the window its size back after ${request}"
    same_place() { client_area && [ "$w $h $x $y" = "$designed" ]; }
    poll 20 same_place || fail "after ${request} the client area is ${w}x$h+$x+$y, not as before"
done
grep -q 'unset_fullscreen()' "$TEST_DIR/protocol.log" || fail "no unset_fullscreen"

# Closed as labwc's close button and taskbars close it.
wlrctl toplevel close 'title:Тумбарис' || fail "wlrctl could not close the window"
expect_exit "$app" 20 "closing the window"
expect_silence "$TEST_DIR/protocol.log" '^\[ *[0-9.]*\]'
echo "on labwc: its own title bar, a roll by a click, both Help windows, maximise and full screen" \
    "declined, closing ends the program with 0"
