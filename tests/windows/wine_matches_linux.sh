#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program under Wine draws the main window as the Linux program does: both run in
# turn on one virtual X screen (same size, same scale, no window manager), each is grabbed at
# start and with a rolled name, and wine_matches_linux.py compares the grabs (pictures pixel for
# pixel, bold texts as bold). Runs on the DISPLAY and WINEPREFIX it is given (tools/test-windows.sh
# sets both up).
# usage: wine_matches_linux.sh PATH_TO_LINUX_TUMBARIS PATH_TO_TUMBARIS_EXE
set -euo pipefail
here="$(dirname "$(realpath "$0")")"
. "$here/../lib/testlib.sh"
linux=$(realpath "$1")
windows=$(realpath "$2")
test_begin "$0" "$@"

visible() { xdotool search --onlyvisible --name '^Тумбарис$' 2>/dev/null | head -n 1; }
shown() { [ -n "$(visible)" ]; }
gone() { [ -z "$(visible)" ]; }
inked_box() { [ "$(name_box_ink)" -gt 40 ]; }
# The client area below the menu bar, after main_window_layout.
grab() { convert x:root -crop "${CLIENT_WIDTH}x$CLIENT_HEIGHT+$X+$C" +repage -depth 8 "$1"; }
# A window not painted yet is one flat colour; the painted one has the frame's many.
painted() { [ "$(grab ppm:- | convert ppm:- -format '%k' info:)" -gt 100 ]; }
# Waits, ten seconds of the clock at most, until the client area stops changing (a first paint,
# the die coming up after a click).
settle() {
    local last="" now deadline=$((${EPOCHREALTIME/[.,]/} + 10 * 1000000))
    while [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ]; do
        now=$(grab rgb:- | md5sum)
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.2
    done
    return 1
}

# grab_program NAME COMMAND...: starts it, grabs it at start and after a click on the die, ends it.
grab_program() {
    local name=$1
    shift
    spawn app "$@" >"$TEST_DIR/$name.log" 2>&1
    poll 60 shown || fail "the $name program's main window did not appear"
    main_window_layout "$(visible)" || fail "the $name program's client area is ${WIDTH}x$HEIGHT"
    poll 30 painted || fail "the $name program never painted its window"
    settle || fail "the $name program's window never stopped changing"
    grab "$TEST_DIR/$name-start.ppm"
    # shellcheck disable=SC2046
    xdotool mousemove $(ui_point die "$X" "$C") click 1
    poll 10 inked_box || fail "no name appeared in the $name program after clicking the die"
    settle || fail "the $name program's window never stopped changing after the click"
    grab "$TEST_DIR/$name-rolled.ppm"
    kill "$app"
    wait "$app" 2>/dev/null || true
    poll 20 gone || fail "the $name program's window stayed after it ended"
}

grab_program linux env -u QT_QPA_FONTDIR QT_QPA_PLATFORM=xcb "$linux"
grab_program windows wine "$windows"
wineserver -w

if ! /usr/bin/python3 "$here/wine_matches_linux.py" "$here/../../ui/MainWindow.ui" \
    "$TEST_DIR/linux-start.ppm" "$TEST_DIR/linux-rolled.ppm" \
    "$TEST_DIR/windows-start.ppm" "$TEST_DIR/windows-rolled.ppm"; then
    exit 1 # the grabs are kept with the evidence
fi
echo "tumbaris.exe under Wine draws the pictures and the bold texts as the Linux program does"
