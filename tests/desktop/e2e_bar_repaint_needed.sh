#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Whether Qt still needs the program's repaint of a whole window when its title bar's activation
# changes (app/main.cpp, TitleBarActivation.h). A window with the program's title bar and nothing
# else of the program (title_bar_alone) opens a dialog, on Weston, which gives the dialog the keys:
# without the repaint, the window's bar stays drawn active under it, as found on Qt 6.8.2 with
# Weston 14. The test fails once Qt draws the change on its own: then the workaround can go. (The
# weston row shows the program's bar turning grey under the contacts message, with it.)
# usage: e2e_bar_repaint_needed.sh PATH_TO_TITLE_BAR_ALONE PLUGIN_FOLDER
set -euo pipefail
fixture=$(realpath "$1")
plugins=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
# shellcheck source=desktops/parts/weston.sh
. "$here/desktops/parts/weston.sh"
test_begin "$0" "$@"
on_failure 'tail -n 20 "$TEST_DIR/stderr.log" | sed "s/^/  fixture: /"'
sizes=$here/../../app/wayland/TitleBarMetrics.h
size() { sed -n "s/^inline constexpr int k$1 = \([0-9]*\);$/\1/p" "$sizes"; }
bar_height=$(size BarHeight) border=$(size Border) button=$(size ButtonSize)
margin=$(size ButtonRightMargin)

start_xvfb 1024x768x24
start_weston x11-backend.so tumbaris-bar
# Weston's seat has the keys while its output window has the X focus.
output() { sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$TEST_DIR/weston-tumbaris-bar.log"; }
focused() { [ -n "$(output)" ] && xdotool windowfocus "$(output)" 2>/dev/null &&
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(output)" ]; }
poll 10 focused || fail "Weston's window did not take the X focus"

# The fixture's input: a pipe that this test holds open at both ends, so that opening it waits for
# nobody. (Started here rather than by spawn, whose background job would read /dev/null.)
mkfifo "$TEST_DIR/input"
exec 3<>"$TEST_DIR/input"
QT_QPA_PLATFORM=wayland QT_WAYLAND_DECORATION=tumbaris QT_PLUGIN_PATH=$plugins \
    WAYLAND_DEBUG=client "$fixture" <&3 2>"$TEST_DIR/stderr.log" &
on_end "kill $!"
# The close button's darkest red on a new screenshot: dark on an active bar, grey on an inactive
# one. The window's client area, 385 × 209 pixels right under the bar, is the silver block's
# bottom-right corner (an inactive bar's title is drawn in silver too).
shot=$TEST_DIR/screen.png
close_ink() {
    weston_screenshot "$shot" || return 1
    local w h x y right top
    read -r w h x y <<<"$(client_area "$shot")"
    [ "${w:-0}" -ge 385 ] && [ "${h:-0}" -ge 209 ] || return 1
    right=$((x + w + border)) top=$((y + h - 209 - bar_height))
    convert "$shot" -crop "${button}x$button+$((right - margin - button))+$((top + (bar_height - button) / 2))" \
        +repage -format '%[fx:round(255*minima.r)]' info:
}
active() { [ "$(close_ink)" -lt 64 ] 2>/dev/null; }
inactive() { [ "$(close_ink)" -gt 128 ] 2>/dev/null; }
poll 30 active || fail "the window's bar is not drawn active"

# The dialog opens and takes the keys (its surface, the last the fixture made, gets them).
echo open >&3
dialog_has_keys() {
    local dialog
    dialog=$(grep -o 'get_xdg_surface(new id xdg_surface[@#][0-9]*, wl_surface[@#][0-9]*' \
        "$TEST_DIR/stderr.log" | sed -n 2p | grep -o '[0-9]*$')
    [ -n "$dialog" ] && grep -E 'wl_keyboard[@#][0-9]*\.(enter|leave)\(' "$TEST_DIR/stderr.log" |
        tail -n 1 | grep -Eq "enter\([0-9]*, wl_surface[@#]$dialog,"
}
poll 20 dialog_has_keys || fail "the dialog did not get the keys"
# Qt has had the change; were it to draw it, it would within the program's own wait for it (20 s).
if poll 20 inactive; then
    fail "the window's bar turned grey under the dialog without the whole-window repaint:" \
        "Qt draws the change itself now, and the repaint in app/main.cpp can go"
fi
echo "without a whole-window repaint the bar stays drawn active under a dialog: the repaint is needed"
