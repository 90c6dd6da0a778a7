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

if [ -z "${TUMBARIS_IN_SESSION:-}" ]; then
    export TUMBARIS_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

. "$here/xvfb.sh"
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    stop_xvfb
}
trap cleanup EXIT
start_xvfb

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$program" >/dev/null 2>&1 &
app=$!
/usr/bin/python3 "$here/atspi_roll.py"
