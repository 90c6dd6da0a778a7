# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Grabs of the main window's client area from an X screen without a window manager, for comparing
# one build's window with another's (matches_linux.py): `grab_program NAME COMMAND...` starts the
# program, grabs its client area at start into $TEST_DIR/NAME-start.ppm and, after a click on the
# die, into $TEST_DIR/NAME-rolled.ppm, and ends it. Sourced after testlib.sh, within a test.

_visible() { xdotool search --onlyvisible --name '^Тумбарис$' 2>/dev/null | head -n 1; }
_shown() { [ -n "$(_visible)" ]; }
_gone() { [ -z "$(_visible)" ]; }
_inked_box() { [ "$(name_box_ink "$_left" "$_top")" -gt 40 ]; }
# The client area below the menu bar, its top-left corner at _left,_top.
_grab() { convert x:root -crop "${CLIENT_WIDTH}x$CLIENT_HEIGHT+$_left+$_top" +repage -depth 8 "$1"; }
# A window not painted yet is one flat colour; the painted one has the frame's many.
_painted() { [ "$(_grab ppm:- | convert ppm:- -format '%k' info:)" -gt 100 ]; }
# Waits, ten seconds of the clock at most, until the client area stops changing (a first paint,
# the die coming up after a click).
_settle() {
    local last="" now deadline=$((${EPOCHREALTIME/[.,]/} + 10 * 1000000))
    while [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ]; do
        now=$(_grab rgb:- | md5sum)
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.2
    done
    return 1
}

grab_program() {
    local name=$1
    shift
    spawn "$@" >"$TEST_DIR/$name.log" 2>&1
    app=$!
    poll 60 _shown || fail "the $name program's main window did not appear"
    local layout
    layout=$(main_window_layout "$(_visible)") ||
        fail "the $name program's client area is not as designed: $(window_geometry "$(_visible)")"
    read -r _left _ _ _top <<<"$layout"
    poll 30 _painted || fail "the $name program never painted its window"
    _settle || fail "the $name program's window never stopped changing"
    _grab "$TEST_DIR/$name-start.ppm"
    # shellcheck disable=SC2046
    xdotool mousemove $(ui_point die "$_left" "$_top") click 1
    poll 10 _inked_box || fail "no name appeared in the $name program after clicking the die"
    _settle || fail "the $name program's window never stopped changing after the click"
    _grab "$TEST_DIR/$name-rolled.ppm"
    kill "$app"
    wait "$app" 2>/dev/null || true
    poll 20 _gone || fail "the $name program's window stayed after it ended"
}
