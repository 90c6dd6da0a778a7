#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The die under real X input, with real pointer grabs and a real window manager (openbox): a
# seeded random stream of presses and releases of three buttons in any order, moves over the die,
# the menu bar, the frame and outside the window, the Help menu and its windows opened and closed
# with Escape and Return. After every event with all buttons up, the screen must show the die
# raised. Then a press that closes the open menu, held on the die while the right button clicks
# it: once released, the die must be raised, and a left click must still roll a name.
# usage: e2e_x11_stream.sh PATH_TO_TUMBARIS [SEED] [EVENTS]
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
program=$(realpath "$1")
seed=${2:-20261215}
events=${3:-120}
test_begin "$0" "$@"
log=()
on_failure 'echo "seed $seed, the last input:"; printf "  %s\n" "${log[@]: -12}"'
on_failure 'sed "s/^/  program: /" "$TEST_DIR/app.log"'

start_xvfb 1024x768x24
start_openbox || exit 1

spawn "$program" >"$TEST_DIR/app.log" 2>&1
app=$!
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [ -n "$(visible "$1")" ]; }
# The program's windows on screen: the main window, and any menu or Help window open over it.
windows_shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
only_main_window() { [ "$(windows_shown)" -eq 1 ]; }
# A popup menu of the program is open: its windows are the only ones the window manager does not
# frame (override-redirect); the Help windows are framed.
popup() { xwininfo -id "$1" | grep -q 'Override Redirect State: yes'; }
menu_open() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        popup "$window" && return 0
    done
    return 1
}
poll 20 shown '^Тумбарис$' || fail "the main window did not appear"
layout=$(main_window_layout "$(visible '^Тумбарис$')") ||
    fail "the client area is not as designed: $(window_geometry "$(visible '^Тумбарис$')")"
read -r X Y _ C <<<"$layout"

# The die as the X screen shows it, raised or pressed.
die_shows() { x_screenshot "$TEST_DIR/die.png" && [ "$(die_state "$TEST_DIR/die.png" "$X" "$C")" = "$1" ]; }
raised() { die_shows raised; }
pressed() { die_shows pressed; }
read -r bevel_x bevel_y <<<"$(screen_reading bevel "$X" "$C")"
# A Help window (or menu) may lie over the die: the contacts message is centred on the screen,
# and how wide it is depends on the fonts. The die is judged only where it is in sight.
main_window=$(visible '^Тумбарис$')
covers() { # WINDOW PX PY: whether the window, with room for its frame, lies over the point
    local x y width height
    read -r x y width height <<<"$(window_geometry "$1")"
    [ "$2" -ge $((x - 30)) ] && [ "$2" -lt $((x + width + 30)) ] &&
        [ "$3" -ge $((y - 40)) ] && [ "$3" -lt $((y + height + 30)) ]
}
die_hidden() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        [ "$w" != "$main_window" ] && covers "$w" "$bevel_x" "$bevel_y" && return 0
    done
    return 1
}
raised_where_seen() { die_hidden || raised; }
name_box() { import -window root -crop "$(ui_crop nameDisplay "$X" "$C")" +repage "$TEST_DIR/$1.png"; }
ink() { dark_pixels "$TEST_DIR/$1.png" "$(ui_crop nameDisplay 0 0)"; }

poll 10 raised || fail "the die is not shown raised at start"

# Places worth aiming at, in screen coordinates: "x y w h".
on_screen() { read -r x y w h <<<"$(ui_rect "$1")" && echo "$((X + x)) $((C + y)) $w $h"; }
targets=(
    "$(on_screen die)" "$(on_screen die)" # the die, twice as often
    "$(on_screen nameDisplay)"
    "$(on_screen topLeftCorner)"
    "$(on_screen genderBox)"
    "$((X + 2)) $((Y + 2)) 50 $((C - Y - 4))" # the Help menu's title
    "$((X + CLIENT_WIDTH + 5)) $((C + 20)) 100 150" # outside the window
)
held=()
is_held() { local b; for b in "${held[@]}"; do [ "$b" = "$1" ] && return 0; done; return 1; }
aim() {
    local t
    read -r -a t <<<"${targets[$((RANDOM % ${#targets[@]}))]}"
    echo "$((t[0] + RANDOM % t[2])) $((t[1] + RANDOM % t[3]))"
}

RANDOM=$seed
for ((k = 0; k < events; k++)); do
    roll=$((RANDOM % 20))
    button=$((1 + RANDOM % 3))
    if [ $roll -lt 6 ] && ! is_held "$button"; then
        read -r x y <<<"$(aim)"
        xdotool mousemove "$x" "$y" mousedown "$button"
        held+=("$button")
        log+=("press $button at $x,$y")
    elif [ $roll -lt 12 ] && is_held "$button"; then
        read -r x y <<<"$(aim)"
        xdotool mousemove "$x" "$y" mouseup "$button"
        mapfile -t held < <(printf '%s\n' "${held[@]}" | grep -vxE "$button|" || true)
        log+=("release $button at $x,$y")
    elif [ $roll -lt 16 ]; then
        read -r x y <<<"$(aim)"
        xdotool mousemove "$x" "$y"
        log+=("move to $x,$y")
    elif [ $roll -lt 18 ] && [ ${#held[@]} -eq 0 ]; then
        read -r x y <<<"$(aim)"
        xdotool mousemove "$x" "$y" click "$button"
        log+=("click $button at $x,$y")
    elif [ $roll -eq 18 ]; then
        xdotool key Escape
        log+=("Escape")
    else
        xdotool key Return
        log+=("Return")
    fi
    running "$app" || fail "the program ended"
    if [ ${#held[@]} -eq 0 ]; then
        poll 10 raised_where_seen || fail "the pressed die shows with every button up"
    fi
done

# Leave nothing held or open. Two Escapes close whatever the stream leaves open (a menu or a Help
# window, never both; an Escape with nothing open does nothing), and a click on «Справка» after
# them opens the Help menu. The program handles its input in order, however far behind the stream
# it may be, but the X server gives each key to the window that has the focus when the key is
# sent: a Help window that the stream opened shows only once the program gets that far, and
# Escapes sent before then would go to the main window, which it blocks. So they wait until the
# program has caught up (asleep, its processor time standing still for a second) and a Help window
# left open has the focus.
for b in "${held[@]}"; do xdotool mouseup "$b"; done
held=()
cpu_time() { awk '{print $14 + $15}' "/proc/$app/stat"; } # in clock ticks, all its threads
asleep() { [ "$(awk '{print $3}' "/proc/$app/stat")" = S ]; }
caught_up() {
    local before
    asleep || return 1
    before=$(cpu_time)
    sleep 1
    asleep && [ "$(cpu_time)" -le $((before + 2)) ] # a timer or two
}
poll 60 caught_up || fail "the program did not catch up with the stream within a minute"
help_window=$(for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    [ "$w" = "$main_window" ] || popup "$w" || echo "$w"
done)
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
[ -z "$help_window" ] || poll 10 focused "$help_window" ||
    fail "the Help window that the stream left open did not get the focus"
xdotool key Escape Escape
log+=("--- Escape, Escape; click «Справка»; hold left on the die; right click on it; release left")
xdotool mousemove "$((X + 20))" "$(((Y + C) / 2))" click 1
poll 30 menu_open || fail "the Help menu did not open on a click after the stream"

# A press that closes the menu goes to the menu, not to the die; held there while the right button
# clicks the die, then released, it must leave the die raised and rolling.
# shellcheck disable=SC2046
xdotool mousemove $(ui_point die "$X" "$C") mousedown 1
poll 10 only_main_window || fail "the press on the die did not close the menu"
xdotool click 3 mouseup 1
poll 10 only_main_window || fail "a right click on the die opened a window"
poll 10 raised || fail "the pressed die shows with every button up after a press closed the menu"

# A left click rolls. Its press and its release are each seen to reach the die (drawn pressed,
# then raised again), so the click is known to have arrived (rolls in testlib.sh).
name_digest() { name_box after && convert "$TEST_DIR/after.png" rgb:- | md5sum; }
click_die() {
    # shellcheck disable=SC2046
    xdotool mousemove $(ui_point die "$X" "$C") mousedown 1
    poll 10 pressed || fail "a press on the die did not show it pressed"
    xdotool mouseup 1
    poll 10 raised || fail "the die stayed pressed after its release"
}
rolls name_digest - click_die
[ "$(ink after)" -gt 40 ] || fail "the name box holds no name"
echo "$events random events, then a press that closed the menu: the die came back up every time," \
    "and rolls"
