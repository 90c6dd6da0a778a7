#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on one desktop's window manager or compositor, with real input, in a private D-Bus
# session with the accessibility bus and a runtime folder of this test's own. The same checks on
# every desktop: the window shows as designed, with no argument reaching Qt and an empty white name
# box; the title bar and its buttons are what the desktop is expected to draw; a click on the die
# rolls a name; the About window (twice) and the contacts message open above the main window, take
# the keys, shut out the die and close, after which the die rolls again; where the desktop
# minimises on request, a die held down while the window goes away is raised again when it comes
# back; a maximise and a full screen asked by the desktop leave the window as it was; closing the
# window ends the program with exit code 0; and nothing but a Wayland protocol log reaches
# standard error.
# What differs from one desktop to the next (how it starts, how input reaches it, how its screen
# is read, its title bar, what it does with maximise and full screen, how it closes a window) is
# its row, desktops/DESKTOP.sh; the defaults below are those of a compositor nested on a virtual X
# screen, driven by xdotool, the program its Wayland client.
# usage: e2e_desktop.sh PATH_TO_TUMBARIS own|qt DESKTOP  (the title bar that the program draws
# where the desktop leaves it the bar: its own plugin's, or Qt's in a build without the plugin)
set -euo pipefail
program=$(realpath "$1")
title_bar=$2
desktop=$3
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
test_begin --dbus "$0" "$@"
on_failure '[ -s "$TEST_DIR/stderr.log" ] && tail -n 40 "$TEST_DIR/stderr.log" | sed "s/^/  program: /"'

atspi() { /usr/bin/python3 "$here/atspi_wayland.py" "$1" "$here/../../names/SyllableTables.h" "${@:2}"; }

# ---- What a desktop does unless its row says otherwise ----
# It runs on a virtual X screen, its output a window there whose screen ($shot) is the X screen's.
desktop_x_screen=yes
desktop_screenshot() {
    shot=$TEST_DIR/screen.png
    import -window root "$shot" 2>/dev/null
}
# The program is its Wayland client; the protocol log shows what it has received.
program_env=(-u DISPLAY WAYLAND_DEBUG=client)
# The compositor's seat has the keys while its output window has the X focus, which it is given
# before the program starts, so that the program's window is activated when it maps (the pointer's
# entry alone gives that window the focus only if the compositor has mapped it by then). The
# compositor follows the X pointer by its moves from where it entered that window, so the pointer
# first enters from outside.
desktop_input_ready() {
    output_has_focus() {
        local output
        output=$(desktop_output_window)
        [ -n "$output" ] && xdotool windowfocus "$output" 2>/dev/null &&
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((output))" ]
    }
    poll 10 output_has_focus || fail "the compositor's window did not take the X focus"
    xdotool mousemove 1000 700 sleep 0.2 mousemove 400 500
}
# Input by xdotool: a click, a press and a release of the left button, a key.
desktop_click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }
desktop_press() { xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1; }
desktop_release() { xdotool mouseup 1; }
desktop_key() { xdotool key "$1"; }
# desktop_key_chord MODIFIER KEY: the key pressed while the modifier is held, as a person does it.
desktop_key_chord() { xdotool keydown "$1" sleep 0.2 key "$2" sleep 0.2 keyup "$1"; }
desktop_title_bar() { program_title_bar; }
# The Help windows open from their menu items as a screen reader opens them, and the test waits
# until the window has the keys; Escape closes them.
desktop_open_help() { atspi "$1" --keys || fail "the $1 window"; }
desktop_close_help() { desktop_key Escape; }
# A click on the main window beside the contacts message leaves the message above and with the
# keys. Escape goes once the program has had the whole click (its release, after any change of the
# keys the compositor makes on the press), so that it tests where the keys are after the click: a
# Wayland client's protocol log shows the release.
desktop_click_keeps_modal=yes
releases() { grep -c 'wl_pointer[@#][0-9]*\.button([0-9]*, [0-9]*, 272, 0)' "$TEST_DIR/stderr.log" || true; }
desktop_before_click() { released_before=$(releases); }
desktop_after_click() {
    had_click() { [ "$(releases)" -gt "$released_before" ]; }
    poll 10 had_click || fail "the program did not get the click beside the message"
}
desktop_after_escape() { :; }
# What changes with each click that the program has had: the releases in its protocol log.
program_clicks() { releases; }
# desktop_roll_by_click X Y: a click on the die rolls, the name box changes. A roll may give the
# name it replaces (one time in ten thousand), so a click that the program is known to have had
# and that changed nothing is followed by a second.
desktop_roll_by_click() {
    local before clicks
    before=$(crop_digest nameDisplay)
    clicks=$(program_clicks)
    desktop_click "$1" "$2"
    changed() { [ "$(crop_digest nameDisplay)" != "$before" ]; }
    poll 10 changed && return
    [ "$(program_clicks)" != "$clicks" ] || fail "the click on the die did not reach the program"
    desktop_click "$1" "$2"
    poll 10 changed || fail "two clicks on the die that reached the program rolled no new name"
}
# Closed by the close button of the title bar that the program draws (its own, or Qt's).
desktop_close() {
    xdotool mousemove $((right - 8 - 9)) $((top + 15)) sleep 0.2 click 1
    closed_by="the close button"
}
# Defined by a row whose desktop switches windows by Alt+Tab (desktop_open_other_window, which
# opens a window of another program, desktop_close_other_window and desktop_main_window_active),
# whose desktop minimises and restores a window on request (desktop_minimise, desktop_restore) or
# takes maximise and full-screen requests (desktop_fill_screen maximize|fullscreen, and
# desktop_fill_message the same for the contacts message).

[ -f "$here/desktops/$desktop.sh" ] || fail "no such desktop: $desktop"
. "$here/desktops/$desktop.sh"

# ---- What the checks read off the screen ----
# The desktop's screen when a wait ran out, in the working folder that a failure keeps as
# evidence, and where.
keep_screen() {
    desktop_screenshot && echo " (screen kept in $(evidence_dir)/$(basename "$shot"))"
}
# The client area on the screen: the one silver block, its bottom-right corner at the client
# area's (sets w, h, x, y). Taken again until the desktop has shown the newest frame.
client_area() {
    desktop_screenshot || return 1
    read -r w h x y <<<"$(convert "$shot" -fill black +opaque 'rgb(192,192,192)' \
        -fill white -opaque 'rgb(192,192,192)' -format '%@' info: 2>/dev/null | tr 'x+' '  ')"
    [ "${w:-0}" -ge "$CLIENT_WIDTH" ] && [ "${h:-0}" -ge "$CLIENT_HEIGHT" ]
}
# Dark pixels in a part of the screenshot: dark_on_shot WxH+X+Y
dark_on_shot() {
    convert "$shot" -crop "$1" +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:round(mean*w*h)]' info:
}
# The darkest red, green and blue in a part of the screenshot: "R,G,B".
minima_on_shot() {
    convert "$shot" -crop "$1" +repage \
        -format '%[fx:round(255*minima.r)],%[fx:round(255*minima.g)],%[fx:round(255*minima.b)]' info:
}
pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
# The client area's top-left corner on the screenshot, after client_area: "LEFT TOP".
client_origin() { echo "$((x + w - CLIENT_WIDTH)) $((y + h - CLIENT_HEIGHT))"; }
# The name box on the screenshot: white, with a name inked into it.
name_on_screenshot() {
    client_area || return 1
    local box
    # shellcheck disable=SC2046
    box=$(ui_crop nameDisplay $(client_origin))
    ink=$(dark_on_shot "$box")
    paper=$(convert "$shot" -crop "$box" +repage -fill black +opaque white -fill white \
        -opaque white -format '%[fx:round(mean*w*h)]' info:)
    [ "$ink" -gt 40 ] && [ "$paper" -gt 6000 ]
}
# The window's edges (sets left and client_top, the client area's corner, top, the first row
# above it that is no longer the desktop's dark background, and right, the edge of a frame of
# 3 pixels).
window_edges() {
    client_area || return 1
    read -r left client_top <<<"$(client_origin)"
    top=$(convert "$shot" -crop "1x$client_top+$((left + 100))+0" +repage -colorspace Gray \
        -depth 8 txt:- | awk -F'[,:]' '/  #[0-7]/ { last = $2 } END { print last + 1 }')
    right=$((left + CLIENT_WIDTH + 3))
}
# The program's own title bar, where the desktop leaves the bar to the program: 30 pixels high
# above the menu bar, a close button 8 pixels in from the right edge of a 3-pixel border, and
# nothing where Qt's own bar has maximise and minimise (18-pixel buttons 5 apart, left of the
# close button). A build without the plugin has Qt's bar, with all three. The bar may come a frame
# after the client area (a slow build beside other tests), so the close button is waited for.
own_bar=no
program_title_bar() {
    close_button() {
        window_edges || return 1
        [ "$(dark_on_shot "18x18+$((right - 8 - 18))+$((top + 6))")" -gt 10 ]
    }
    poll 60 close_button || fail "no close button$(keep_screen)"
    more_buttons=$(dark_on_shot "41x18+$((right - 8 - 18 * 3 - 5 * 2))+$((top + 6))")
    if [ "$title_bar" = own ]; then
        [ "$more_buttons" -eq 0 ] || fail "the title bar shows more buttons than the close button"
        own_bar=yes
    else
        [ "$more_buttons" -gt 10 ] || fail "Qt's title bar shows no minimise and maximise buttons"
    fi
}
# From the protocol log of a Wayland client: the main window's designed size as it asked for it
# ("WIDTH,HEIGHT": the first window's fixed size), and how often the program has asked to leave a
# state (maximize or fullscreen) for an xdg_toplevel.
designed_size() {
    grep -o 'set_max_size([0-9]*, [0-9]*)' "$TEST_DIR/stderr.log" | head -n 1 | tr -dc '0-9,'
}
asked_to_leave() {
    grep -Ec "xdg_toplevel[@#]$2\.unset_${1/maximize/maximized}\(\)" "$TEST_DIR/stderr.log" || true
}
# window_declines REQUEST first|last COMMAND...: the command asks the desktop to maximize a window
# or make it fullscreen, and the program asks to leave that state for it: the main window, the
# first that the program made, or the contacts message, the last. message_declines is the latter.
window_declines() {
    local request=$1 which=$2 window before name="main window"
    shift 2
    [ "$which" = first ] || name="contacts message"
    window=$(grep -o 'get_toplevel(new id xdg_toplevel[@#][0-9]*' "$TEST_DIR/stderr.log" |
        if [ "$which" = first ]; then head -n 1; else tail -n 1; fi | grep -o '[0-9]*$')
    before=$(asked_to_leave "$request" "$window")
    "$@" || fail "the desktop took no $request request for the $name"
    left() { [ "$(asked_to_leave "$request" "$window")" -gt "$before" ]; }
    poll 20 left || fail "the $name did not decline the $request request"
}
message_declines() { window_declines "$1" last "${@:2}"; }
# The widest buffer that a Wayland client has made for its windows, from its protocol log: a
# window that took a maximised or full-screen size, even for one frame, made a wider one.
widest_buffer() {
    grep -o 'create_buffer(new id wl_buffer[@#][0-9]*, [0-9]*, [0-9]*' "$TEST_DIR/stderr.log" |
        awk -F', ' '$3 > widest { widest = $3 } END { print widest + 0 }'
}
# Qt's Wayland plugin prints nothing by design here; anything on standard error but the protocol
# log, where one is asked for, is news.
no_news() { expect_silence "$1" '^\[ *[0-9.]*\]'; }

# The accessibility bus is up before the program starts, as on a desktop: were it started on demand
# beside the program, Qt could see its owner appear while still looking the name up, and warn.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A row that reads what the program asks of its compositor before the checks with a seat.
if declare -F desktop_probe >/dev/null; then
    desktop_probe
fi

# ---- The checks ----
[ "$desktop_x_screen" = no ] || start_xvfb 1024x768x24
desktop_start
desktop_input_ready
# No arguments reach Qt: these would mirror the window and paint it over if they did.
echo '* { background: rgb(0, 255, 0); }' >"$TEST_DIR/green.qss"
spawn app env "${program_env[@]}" "$program" -reverse -stylesheet "$TEST_DIR/green.qss" \
    2>"$TEST_DIR/stderr.log"
poll 30 client_area || fail "the main window is not on the screen$(keep_screen)"
# The name box is empty and white, every pixel of it (the style sheet's green would show there and
# in the gender group); -reverse would move «Справка» from the menu bar's left end to its right.
read -r left client_top <<<"$(client_origin)"
white_box() { client_area && [ "$(minima_on_shot "$(ui_crop nameDisplay "$left" "$client_top")")" = "255,255,255" ]; }
poll 10 white_box ||
    fail "the name box is not empty and white at start: $(minima_on_shot "$(ui_crop nameDisplay "$left" "$client_top")")"
read -r group_x group_y _ <<<"$(ui_rect genderBox)"
[ "$(minima_on_shot "1x1+$((left + group_x + 2))+$((client_top + group_y + 2))")" != "0,255,0" ] ||
    fail "the style sheet given as an argument painted the window"
[ "$(dark_on_shot "80x10+$left+$((client_top - 15))")" -gt 10 ] ||
    fail "«Справка» is not at the menu bar's left end (-reverse?)$(keep_screen)"

desktop_title_bar
window_edges

# A click on the die rolls a name into the empty name box.
# shellcheck disable=SC2046
desktop_click $(ui_point die "$left" "$client_top")
poll 20 name_on_screenshot ||
    fail "a click on the die put no name into the name box$(keep_screen)"
checked=("the window as designed" "its title bar" "a roll by a click")

# Four points of the frame, near the corners of the area below the menu bar, as they look with no
# other window about. The desktop places the contacts message where it likes; it cannot cover the
# top and the bottom of the main window at once.
top_row=$((client_top + 5)) bottom_row=$((client_top + CLIENT_HEIGHT - 5))
points=("$((left + 10)) $bottom_row" "$((left + CLIENT_WIDTH - 10)) $bottom_row"
    "$((left + 10)) $top_row" "$((left + CLIENT_WIDTH - 10)) $top_row")
desktop_screenshot || fail "no screenshot"
frame_pixels=()
for point in "${points[@]}"; do
    # shellcheck disable=SC2086
    frame_pixels+=("$(pixel $point)")
done

# Each Help window opens above the main window, with the keys, and shuts out the die; once it is
# closed the die rolls again. The About window shows again after it was closed.
for _ in 1 2; do
    desktop_open_help about
    desktop_close_help about
    atspi about-closed || fail "the About window did not close"
done
checked+=("the About window closed and shown again")

# The contacts message is a dialog of the main window: a click on the main window beside it
# leaves it above and with the keys, so that Escape still closes it. The click goes to a point of
# the frame that the message leaves in sight.
desktop_open_help contacts
# The main window's title bar says that the window is no longer the active one, as soon as the
# message takes the keys: its close button is drawn grey, and dark again once the message is gone.
# (Qt's own bar and the desktops' bars are left to them.)
close_ink() {
    desktop_screenshot && convert "$shot" -crop "18x18+$((right - 8 - 18))+$((top + 6))" +repage \
        -format '%[fx:round(255*minima.r)]' info:
}
bar_inactive() { [ "$(close_ink)" -gt 128 ]; }
bar_active() { [ "$(close_ink)" -lt 64 ]; }
if [ "$own_bar" = yes ]; then
    poll 20 bar_inactive ||
        fail "the main window's title bar stays drawn active under the contacts message$(keep_screen)"
fi
# Every window has been drawn by now: the widest buffer, where the protocol log tells it, is the
# widest that a window of the program may make.
wayland_log=no
[[ " ${program_env[*]} " != *" WAYLAND_DEBUG=client "* ]] || wayland_log=yes
[ "$wayland_log" = no ] || widest_before=$(widest_buffer)
# The message has a fixed size too: a maximise and a full screen asked of it leave it as it was.
if declare -F desktop_fill_message >/dev/null; then
    for request in maximize fullscreen; do
        desktop_fill_message "$request"
    done
    checked+=("the contacts message's maximise and full screen declined")
fi
free_point() {
    desktop_screenshot || return 1
    for i in "${!points[@]}"; do
        # shellcheck disable=SC2086
        if [ "$(pixel ${points[$i]})" = "${frame_pixels[$i]}" ]; then
            click_at=${points[$i]}
            return 0
        fi
    done
    return 1
}
# Where the desktop gives the keys to whichever window is clicked, the message is closed while it
# has them.
if [ "$desktop_click_keeps_modal" = yes ]; then
    click_at=""
    # The message box may show at a first size and take its own a moment later (seen on KWin on a
    # busy machine: 150 pixels high, then 114), so the free point is looked for until it settles.
    poll 10 free_point || fail "the contacts message covers every point of the main window to click"
    desktop_before_click
    # shellcheck disable=SC2086
    desktop_click $click_at
    desktop_after_click
fi
desktop_close_help contacts
atspi contacts-closed || fail "the contacts message did not close"
[ "$desktop_click_keeps_modal" = no ] || desktop_after_escape
if [ "$own_bar" = yes ]; then
    poll 20 bar_active ||
        fail "the main window's title bar stays grey once the contacts message is gone$(keep_screen)"
fi
checked+=("the contacts message kept above the main window")

# The die's left bevel, 9 pixels in, halfway down, is light on the raised die and dark on the
# pressed one.
read -r die_x die_y _ die_height <<<"$(ui_rect die)"
die_red() {
    desktop_screenshot && convert "$shot" -crop \
        "1x1+$((left + die_x + 9))+$((client_top + die_y + die_height / 2))" \
        -format '%[fx:round(255*p{0,0}.r)]' info:
}
die_raised() { [ "$(die_red)" -gt 200 ]; }
die_pressed() { [ "$(die_red)" -lt 150 ]; }
crop_digest() {
    desktop_screenshot &&
        convert "$shot" -crop "$(ui_crop "$1" "$left" "$client_top")" +repage -format '%#' info:
}

if declare -F desktop_minimise >/dev/null; then
    # The die held down while the window is minimised: the release goes nowhere the program hears
    # of. Back on screen, the die is raised again, and the next click goes where it is aimed (on
    # the gender choice, not on the die: the name stays).
    # shellcheck disable=SC2046
    desktop_press $(ui_point die "$left" "$client_top")
    poll 10 die_pressed || fail "the die did not show pressed while held"
    desktop_minimise
    desktop_release
    desktop_restore
    poll 10 die_raised || fail "the die stayed pressed after the window came back"
    name_before=$(crop_digest nameDisplay)
    gender_before=$(crop_digest genderBox)
    # shellcheck disable=SC2046
    desktop_click $(ui_point femaleButton "$left" "$client_top")
    gender_changed() { [ "$(crop_digest genderBox)" != "$gender_before" ]; }
    poll 10 gender_changed || fail "a click on «женское» did not reach it"
    [ "$(crop_digest nameDisplay)" = "$name_before" ] || fail "a click on «женское» rolled a name"
    checked+=("the held die raised after a minimise")
fi

if declare -F desktop_open_other_window >/dev/null; then
    # The die held down while Alt+Tab takes the keys to another program's window: the press ends
    # there, and the release, wherever it goes, rolls nothing. Back by Alt+Tab, the die is raised,
    # the name as it was, and the next click rolls.
    desktop_open_other_window
    alt_tab() { desktop_key_chord alt Tab; }
    name_before=$(crop_digest nameDisplay)
    # shellcheck disable=SC2046
    desktop_press $(ui_point die "$left" "$client_top")
    poll 10 die_pressed || fail "the die did not show pressed while held"
    alt_tab
    poll 10 eval '! desktop_main_window_active' || fail "Alt+Tab left the keys with the main window"
    desktop_release
    alt_tab
    poll 10 desktop_main_window_active || fail "Alt+Tab did not bring the main window back"
    poll 10 die_raised || fail "the die stayed pressed after Alt+Tab"
    [ "$(crop_digest nameDisplay)" = "$name_before" ] || fail "the die held through Alt+Tab rolled"
    # shellcheck disable=SC2046
    desktop_roll_by_click $(ui_point die "$left" "$client_top")
    desktop_close_other_window
    checked+=("the die held through Alt+Tab rolling nothing")
fi

if declare -F desktop_fill_screen >/dev/null; then
    # Maximised, then filling the screen, as a key binding, a script or the taskbar asks: the
    # window stays where and as it was, under its title bar.
    window_edges
    before="$w $h $x $y $top"
    as_before() { window_edges && [ "$w $h $x $y $top" = "$before" ]; }
    for request in maximize fullscreen; do
        desktop_fill_screen "$request"
        poll 20 as_before ||
            fail "after $request the window is ${w}x$h+$x+$y, title bar at $top, not as before" \
                "($before)$(keep_screen)"
        # The window draws on: a new name shows (a frame that the desktop refused would have
        # ended the program).
        # shellcheck disable=SC2046
        desktop_roll_by_click $(ui_point die "$left" "$client_top")
    done
    checked+=("maximise and full screen declined, a roll after each")
fi
if [ "$wayland_log" = yes ] &&
    { declare -F desktop_fill_screen || declare -F desktop_fill_message; } >/dev/null; then
    # Declined before it was drawn: no window took the offered size for a frame.
    [ "$(widest_buffer)" -le "$widest_before" ] ||
        fail "a window was drawn $(widest_buffer) pixels wide when asked to fill the screen" \
            "(at most $widest_before before)"
    checked+=("no frame at the offered size")
fi
desktop_close
expect_exit "$app" 20 "$closed_by"
no_news "$TEST_DIR/stderr.log"
checked+=("$closed_by ending the program with 0")
summary=$(printf '%s, ' "${checked[@]}")
echo "on $desktop: ${summary%, }"
