#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# End to end on a real X server with a desktop's window manager: start the program, click the die, see a
# name in the name box, open the Help windows, hold the die while the window goes away, ask
# the window manager to maximise the window and to make it fill the screen, close the window as a
# user would, and expect a clean exit with nothing written on the way.
# usage: e2e_x11.sh PATH_TO_TUMBARIS [openbox|xfwm4|mutter]  (the window manager, openbox by default)
set -euo pipefail

program=$(realpath "$1")
wm=${2:-openbox}
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
if [ "$wm" = openbox ]; then
    test_begin "$0" "$@"
else
    test_begin --dbus "$0" "$@"
fi

start_xvfb
"start_$wm" || exit 1

# A window's frame as the window manager placed it: "LEFT TOP WIDTH HEIGHT".
frame_geometry() ( # a subshell: X, Y, WIDTH and HEIGHT stay the main window's
    window_geometry "$1"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ "$extents" == *=* ]] || return 1 # not stated yet
    read -r left right top bottom <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
    echo "$((X - left)) $((Y - top)) $((left + WIDTH + right)) $((top + HEIGHT + bottom))"
)
frame_corner() { frame_geometry "$1" | cut -d' ' -f1,2; }

# The program's first shown window of that title, or nothing; whether there is one. (mutter 48
# gives each frame a window of its own, with the same title.)
visible() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        if xprop -id "$candidate" WM_CLASS 2>/dev/null | grep -q '"tumbaris"'; then
            echo "$candidate"
            return
        fi
    done
}
shown() { [ -n "$(visible "$1")" ]; }

# No arguments reach Qt: these would mirror the window and paint it over if they did.
echo '* { background: rgb(0, 255, 0); }' >"$TEST_DIR/green.qss"
spawn app "$program" -reverse -stylesheet "$TEST_DIR/green.qss" >"$TEST_DIR/app.log" 2>&1
poll 20 shown '^Тумбарис$' || fail "the main window did not appear"
window=$(visible '^Тумбарис$')
[ "$(xdotool getwindowname "$window")" = "Тумбарис" ] || fail "title: $(xdotool getwindowname "$window")"
# The window manager may state the frame's extents a moment after the window shows (mutter 48).
framed_at() { [ "$(frame_corner "$1")" = "$2" ]; }
read -r designed_x designed_y _ <<<"$(ui_rect MainWindow)"
poll 10 framed_at "$window" "$designed_x $designed_y" ||
    fail "main window frame at $(frame_corner "$window"), expected $designed_x $designed_y"
# The client area's place on screen (xdotool's own figure counts the frame in under some WMs).
main_window_layout "$window" || fail "client area ${WIDTH}x$HEIGHT: not the designed width, or no menu bar"
# The window manager offers closing and no maximising. xfwm4 and mutter offer no minimising
# either, as the window asks; openbox offers it all the same (what else a window manager offers,
# such as shading, is its own choice).
allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
declined=_NET_WM_ACTION_MAXIMIZE
[ "$wm" != openbox ] && declined="$declined|_NET_WM_ACTION_MINIMIZE"
[[ "$allowed" == *_NET_WM_ACTION_CLOSE* ]] || fail "$wm offers no close: $allowed"
! grep -Eq "$declined" <<<"$allowed" || fail "$wm offers more than it should: $allowed"
# Empty and white, every pixel of it (a style sheet's green would show here).
name_box_colour() {
    convert x:root -crop "$(ui_crop nameDisplay "$X" "$C")" +repage -format \
        '%[fx:round(255*minima.r)],%[fx:round(255*minima.g)],%[fx:round(255*minima.b)]' info:
}
white_box() { [ "$(name_box_colour)" = "255,255,255" ]; }
poll 10 white_box || fail "the name box is not empty and white at start ($(name_box_colour))"
# No argument reached Qt: the style sheet would paint the gender group green, and -reverse would
# move «Справка» from the menu bar's left end to its right.
read -r group_x group_y _ <<<"$(ui_rect genderBox)"
group=$(convert x:root -crop "1x1+$((X + group_x + 2))+$((C + group_y + 2))" +repage -format \
    '%[fx:round(255*p{0,0}.r)],%[fx:round(255*p{0,0}.g)],%[fx:round(255*p{0,0}.b)]' info:)
[ "$group" != "0,255,0" ] || fail "the style sheet given as an argument painted the window"
menu_ink=$(convert x:root -crop "80x$MENU+$X+$Y" +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:)
[ "$menu_ink" -gt 20 ] || fail "«Справка» is not at the menu bar's left end (-reverse?)"

# shellcheck disable=SC2046
xdotool mousemove $(ui_point die "$X" "$C") click 1
inked_box() { [ "$(name_box_ink)" -gt 40 ]; }
poll 10 inked_box || fail "no name appeared after clicking the die"

# The About window: open it from the Help menu, close it, and the program goes on.
windows() { { xdotool search --onlyvisible --name '' 2>/dev/null || true; } | wc -l; }
before=$(windows)
more_windows() { [ "$(windows)" -gt "$before" ]; }
xdotool mousemove "$((X + 30))" "$((Y + MENU / 2))" click 1
poll 10 more_windows || fail "the Help menu did not open"
xdotool key Down Down Return
poll 10 shown '^Про программу$' || fail "the About window did not appear"
about=$(visible '^Про программу$')
read -r about_x about_y _ <<<"$(ui_rect AboutWindow AboutWindow)"
poll 10 framed_at "$about" "$about_x $about_y" ||
    fail "About frame at $(frame_corner "$about"), expected $about_x $about_y"
wmctrl -c 'Про программу'
poll 10 eval "! shown '^Про программу$'" || fail "the About window did not close"
running "$app" || fail "closing the About window ended the program"

# The contacts message, from the Help menu by the keys: a dialog of the main window for the window
# manager, centred on the screen all the same; Return closes it.
xdotool mousemove "$((X + 30))" "$((Y + MENU / 2))" click 1
poll 10 more_windows || fail "the Help menu did not open again"
xdotool key Down Return
poll 10 shown '^tumbaris$' || fail "the contacts message did not appear"
box=$(visible '^tumbaris$')
[ "$(xprop -id "$box" WM_TRANSIENT_FOR | sed 's/.*# //')" = "$(printf '0x%x' "$window")" ] ||
    fail "the contacts message is no dialog of the main window: $(xprop -id "$box" WM_TRANSIENT_FOR)"
# Qt centres a parentless dialog on the screen, by its size without the frame, less an allowance
# for the frame of up to 10 pixels across and 45 down (xfwm4's title bar is 29 pixels high): the
# frame's centre stands that far left of and above the screen's at most. mutter, whose title bar
# is 37 pixels high, sets it up to 64 above.
read -r frame_x frame_y frame_width frame_height <<<"$(frame_geometry "$box")"
centre_x=$((frame_x + frame_width / 2)) centre_y=$((frame_y + frame_height / 2))
left_of=$((512 - centre_x)) above=$((384 - centre_y))
most_above=45
[ "$wm" = mutter ] && most_above=64
[ "$left_of" -ge -1 ] && [ "$left_of" -le 10 ] && [ "$above" -ge 0 ] && [ "$above" -le "$most_above" ] ||
    fail "the contacts message's frame is centred at $centre_x,$centre_y, not in the middle of the screen"
xdotool key Return
poll 10 eval "! shown '^tumbaris$'" || fail "Return did not close the contacts message"

# The die held down while the window is minimised: the release goes nowhere the program hears of.
# Back on screen, the die is raised again, and the next click goes where it is aimed (on the
# gender choice, not on the die: the name stays). mutter minimises no window that asks for no
# minimise button, and here took no request to switch workspaces while the button was held.
if [ "$wm" != mutter ]; then
    # The die's left bevel, 9 pixels in, halfway down: light on the raised die, dark on the
    # pressed one.
    read -r die_x die_y _ die_height <<<"$(ui_rect die)"
    die_red() {
        convert x:root -crop "1x1+$((X + die_x + 9))+$((C + die_y + die_height / 2))" \
            -format '%[fx:round(255*p{0,0}.r)]' info:
    }
    die_raised() { [ "$(die_red)" -gt 200 ]; }
    die_pressed() { [ "$(die_red)" -lt 150 ]; }
    mapped() { xwininfo -id "$window" | grep -q 'IsViewable'; }
    # shellcheck disable=SC2046
    xdotool mousemove $(ui_point die "$X" "$C") mousedown 1
    poll 10 die_pressed || fail "the die did not show pressed while held"
    xdotool windowminimize "$window"
    poll 10 eval '! mapped' || fail "the window did not go away when minimised"
    xdotool mouseup 1
    wmctrl -i -a "$window"
    poll 10 mapped || fail "the window did not come back"
    poll 10 die_raised || fail "the die stayed pressed after the window came back"
    crop_digest() { convert x:root -crop "$(ui_crop "$1" "$X" "$C")" +repage -format '%#' info:; }
    name_before=$(crop_digest nameDisplay)
    gender_before=$(crop_digest genderBox)
    # shellcheck disable=SC2046
    xdotool mousemove $(ui_point femaleButton "$X" "$C") click 1
    gender_changed() { [ "$(crop_digest genderBox)" != "$gender_before" ]; }
    poll 10 gender_changed || fail "a click on «женское» did not reach it"
    [ "$(crop_digest nameDisplay)" = "$name_before" ] || fail "a click on «женское» rolled a name"
fi

# Maximised or filling the screen at the desktop's request (a taskbar's, a key binding's): the
# window leaves that state again and stays as designed, with its title bar. The window manager
# handles requests in order, so once the later one (keep above) shows, the first one was handled.
state() { xprop -id "$window" _NET_WM_STATE; }
placed() {
    [ "$(frame_corner "$window")" = "$designed_x $designed_y" ] && main_window_layout "$window" &&
        [ "$MENU" -lt 40 ]
}
for request in maximized_vert,maximized_horz fullscreen; do
    wmctrl -i -r "$window" -b add,"$request"
    wmctrl -i -r "$window" -b add,above
    poll 10 eval 'state | grep -q _NET_WM_STATE_ABOVE' || fail "the window manager took no request"
    poll 10 eval '! state | grep -Eq "_NET_WM_STATE_(FULLSCREEN|MAXIMIZED)"' ||
        fail "the window stayed $request: $(state)"
    wmctrl -i -r "$window" -b remove,above
    poll 10 eval '! state | grep -q _NET_WM_STATE_ABOVE' || fail "keep above did not end"
    poll 10 placed || fail "after $request the frame is at $(frame_corner "$window"), ${WIDTH}x$HEIGHT"
done

wmctrl -c 'Тумбарис'
expect_exit "$app" 10 "closing its window"
expect_silence "$TEST_DIR/app.log"
