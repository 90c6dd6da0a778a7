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

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
display=""
for n in $(seq 100 139); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "FAIL: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$program" >/dev/null 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/atspi_roll.py"
