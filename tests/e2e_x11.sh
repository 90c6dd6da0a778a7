#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# End to end on a real X server with a window manager: start the program, click the die, see a
# name in the name box, close the window as a user would, and expect a clean exit.
# usage: e2e_x11.sh PATH_TO_TUMBARIS
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

display=""
for n in $(seq 60 99); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
openbox >"$work/wm.log" 2>&1 &
pids+=($!)
sleep 0.5

"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Тумбарис$' | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"
# The client area's place on screen (xdotool's own figure counts the frame in under some WMs).
info=$(xwininfo -id "$window")
X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
WIDTH=$(awk '/^ *Width/ {print $NF}' <<<"$info")
HEIGHT=$(awk '/^ *Height/ {print $NF}' <<<"$info")
menu=$((HEIGHT - 209))
[ "$WIDTH" -eq 385 ] || fail "client width $WIDTH, expected 385"
[ "$menu" -gt 0 ] || fail "no room for the menu bar: height $HEIGHT"

# Count of dark pixels in the name box on screen.
name_box_ink() {
    import -window root -crop "201x49+$((X + 152))+$((Y + menu + 104))" +repage "$work/box.png"
    convert "$work/box.png" -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}
sleep 0.5
[ "$(name_box_ink)" -eq 0 ] || fail "the name box is not empty at start"

xdotool mousemove "$((X + 82))" "$((Y + menu + 130))" click 1
ink=0
for _ in $(seq 50); do
    ink=$(name_box_ink)
    [ "$ink" -gt 40 ] && break
    sleep 0.1
done
[ "$ink" -gt 40 ] || fail "no name appeared after clicking the die ($ink dark pixels)"

# The About window: open it from the Help menu, close it, and the program goes on.
xdotool mousemove "$((X + 30))" "$((Y + menu / 2))"
sleep 0.2
xdotool click 1
sleep 0.5
xdotool key Down Down Return
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^Про программу$' | head -n 1)
[ -n "$about" ] || fail "the About window did not appear"
wmctrl -c 'Про программу'
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Про программу$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Про программу$' >/dev/null 2>&1 && fail "the About window did not close"
sleep 0.3
kill -0 "$app" 2>/dev/null || fail "closing the About window ended the program"

wmctrl -c 'Тумбарис'
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program is still running after its window was closed"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
