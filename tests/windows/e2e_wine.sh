#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# End to end, the Windows program under Wine on an X screen: start tumbaris.exe, click the die,
# see a name in the name box, open and close the About window, close the main window, and expect
# exit code 0. Runs on the DISPLAY and WINEPREFIX it is given (tools/test-windows.sh sets both up).
# usage: e2e_wine.sh PATH_TO_TUMBARIS_EXE
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
program=$(realpath "$1")
test_begin "$0" "$@"

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [ -n "$(visible "$1")" ]; }
gone() { [ -z "$(visible "$1")" ]; }

# Qt's messages go to standard error (a Windows program without a console would send them to the
# debugger): a word from Qt (about the DPI awareness the manifest asks for, say) is news.
WINEQT_FORCE_STDERR_LOGGING=1 spawn wine "$program" >"$TEST_DIR/app.log" 2>&1
app=$!
poll 60 shown '^Тумбарис$' || fail "the main window did not appear"
window=$(visible '^Тумбарис$')
layout=$(main_window_layout "$window") ||
    fail "the client area is not the designed width, or has no menu bar: $(window_geometry "$window")"
read -r X Y MENU C <<<"$layout"
white_box() { [ "$(name_box_ink "$X" "$C")" -eq 0 ]; }
inked_box() { [ "$(name_box_ink "$X" "$C")" -gt 40 ]; }
poll 10 white_box || fail "the name box is not empty and white at start"

# shellcheck disable=SC2046
xdotool mousemove $(ui_point die "$X" "$C") click 1
poll 10 inked_box || fail "no name appeared after clicking the die"

# The About window, from the Help menu by the mouse; Escape closes it. The menu drops down over
# the top left of the client area; the keys wait until it is there.
menu_area() { convert x:root -crop "100x30+$X+$((C + 2))" +repage rgb:- | md5sum; }
closed_menu=$(menu_area)
menu_open() { [ "$(menu_area)" != "$closed_menu" ]; }
xdotool mousemove "$((X + 30))" "$((Y + MENU / 2))" click 1
poll 10 menu_open || fail "the Help menu did not open"
xdotool key Down Down Return
poll 20 shown '^Про программу$' || fail "the About window did not appear"
xdotool key Escape
poll 20 gone '^Про программу$' || fail "the About window did not close"
running "$app" || fail "closing the About window ended the program"

# Alt+F4 on the main window, as a Windows user closes it.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key alt+F4
expect_exit "$app" 30 "Alt+F4"
# Wine 8 has no EnableNonClientDpiScaling(), which Qt calls for each window whether or not the
# manifest names a DPI awareness (Windows has it); that one line is Wine's and allowed.
expect_silence "$TEST_DIR/app.log" 'EnableNonClientDpiScaling\(\) failed .*\(Call not implemented\.\)'
echo "tumbaris.exe under Wine: rolled a name, showed the About window, exited with 0"
