#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# End to end over AT-SPI, as a screen reader sees the program: on Xvfb, in a private D-Bus session
# with the accessibility bus, roll a name through the die's press action and read it back.
# usage: e2e_atspi.sh PATH_TO_TUMBARIS
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
test_begin --dbus "$0" "$@"
start_xvfb 1024x768x24

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
spawn "$program" >"$TEST_DIR/app.log" 2>&1
app=$!
if ! /usr/bin/python3 "$here/atspi_roll.py"; then
    running "$app" || echo "The program had ended." >&2
    sed 's/^/  program: /' "$TEST_DIR/app.log" >&2
    exit 1
fi
