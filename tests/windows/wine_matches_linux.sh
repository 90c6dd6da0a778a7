#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program under Wine draws the main window as the Linux program does: both run in
# turn on one virtual X screen (same size, same scale, no window manager), each is grabbed at
# start and with a rolled name (tests/lib/window_grabs.sh), and tests/lib/matches_linux.py
# compares the grabs (pictures pixel for pixel, bold texts as bold). Runs on the DISPLAY and
# WINEPREFIX it is given (tools/test-windows.sh sets both up).
# usage: wine_matches_linux.sh PATH_TO_LINUX_TUMBARIS PATH_TO_TUMBARIS_EXE
set -euo pipefail
here="$(dirname "$(realpath "$0")")"
. "$here/../lib/testlib.sh"
. "$here/../lib/window_grabs.sh"
linux=$(realpath "$1")
windows=$(realpath "$2")
test_begin "$0" "$@"

grab_program linux env -u QT_QPA_FONTDIR QT_QPA_PLATFORM=xcb "$linux"
grab_program windows wine "$windows"
wineserver -w

if ! /usr/bin/python3 "$here/../lib/matches_linux.py" Windows "$here/../../ui/MainWindow.ui" \
    "$TEST_DIR/linux-start.ppm" "$TEST_DIR/linux-rolled.ppm" \
    "$TEST_DIR/windows-start.ppm" "$TEST_DIR/windows-rolled.ppm"; then
    exit 1 # the grabs are kept with the evidence
fi
echo "tumbaris.exe under Wine draws the pictures and the bold texts as the Linux program does"
