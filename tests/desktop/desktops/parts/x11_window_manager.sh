# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the rows of desktops/ that are X11 window managers on this test's own X screen, after
# x11_client.sh: the window manager frames the windows where the program places them, and the
# Help windows are opened from the Help menu by the pointer and the keys. A row names what its
# window manager declines to offer (x11_declined), how far above the screen's centre it may set the
# contacts message (x11_most_above), and defines desktop_start.
x11_declined=_NET_WM_ACTION_MAXIMIZE
x11_most_above=45
desktop_input_ready() { :; }

# A window's frame as the window manager placed it: "LEFT TOP WIDTH HEIGHT".
frame_geometry() ( # a subshell: X, Y, WIDTH and HEIGHT stay the main window's
    window_geometry "$1"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ "$extents" == *=* ]] || return 1 # not stated yet
    read -r left right top bottom <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
    echo "$((X - left)) $((Y - top)) $((left + WIDTH + right)) $((top + HEIGHT + bottom))"
)
frame_corner() { frame_geometry "$1" | cut -d' ' -f1,2; }
# framed_at WINDOW FORM: the window's frame is at the place that the form describes (the window
# manager may state the frame's extents a moment after the window shows, as mutter 48 does).
framed_at() {
    local want_x want_y
    read -r want_x want_y _ <<<"$(ui_rect "$2" "$2")"
    [ "$(frame_corner "$1")" = "$want_x $want_y" ]
}

# The title, the frame where the program places it, the client area where the screen shows it,
# below a menu bar, and what the window manager offers.
desktop_title_bar() {
    x11_main_window
    poll 10 framed_at "$x_window" MainWindow ||
        fail "the main window's frame is at $(frame_corner "$x_window"), not where it is designed"
    main_window_layout "$x_window" ||
        fail "client area ${WIDTH}x$HEIGHT: not the designed width, or no menu bar"
    [ "$X $C" = "$left $client_top" ] ||
        fail "the client area is at $X,$C, the screen shows it at $left,$client_top"
    x11_offers "$x11_declined"
}

# The Help menu, clicked open; then its items by the keys.
windows() { { xdotool search --onlyvisible --name '' 2>/dev/null || true; } | wc -l; }
open_help_menu() {
    local before
    before=$(windows)
    more_windows() { [ "$(windows)" -gt "$before" ]; }
    xdotool mousemove "$((X + 30))" "$((Y + MENU / 2))" sleep 0.2 click 1
    poll 10 more_windows || fail "the Help menu did not open"
}
desktop_open_help() {
    open_help_menu
    if [ "$1" = about ]; then
        xdotool key Down Down Return
        poll 10 x11_shown '^Про программу$' || fail "the About window did not appear"
        help_window=$(x11_visible '^Про программу$')
        poll 10 framed_at "$help_window" AboutWindow ||
            fail "the About window's frame is at $(frame_corner "$help_window"), not where it is designed"
        return
    fi
    xdotool key Down Return
    poll 10 x11_shown '^tumbaris$' || fail "the contacts message did not appear"
    help_window=$(x11_visible '^tumbaris$')
    [ "$(xprop -id "$help_window" WM_TRANSIENT_FOR | sed 's/.*# //')" = "$(printf '0x%x' "$x_window")" ] ||
        fail "the contacts message is no dialog of the main window: $(xprop -id "$help_window" WM_TRANSIENT_FOR)"
    # Qt centres a parentless dialog on the screen, by its size without the frame, less an
    # allowance for the frame of up to 10 pixels across and some way down (xfwm4's title bar is 29
    # pixels high, mutter's 37): the frame's centre stands that far left of and above the screen's
    # at most.
    local frame_x frame_y frame_width frame_height centre_x centre_y left_of above
    read -r frame_x frame_y frame_width frame_height <<<"$(frame_geometry "$help_window")"
    centre_x=$((frame_x + frame_width / 2)) centre_y=$((frame_y + frame_height / 2))
    left_of=$((512 - centre_x)) above=$((384 - centre_y))
    [ "$left_of" -ge -1 ] && [ "$left_of" -le 10 ] && [ "$above" -ge 0 ] &&
        [ "$above" -le "$x11_most_above" ] ||
        fail "the contacts message's frame is centred at $centre_x,$centre_y, not in the middle of the screen"
}
# The About window closed by the window manager, the contacts message by Return.
desktop_close_help() {
    if [ "$1" = about ]; then
        wmctrl -i -c "$help_window"
    else
        xdotool key Return
    fi
    poll 10 eval '[ -z "$(xwininfo -id "$help_window" 2>/dev/null | grep IsViewable)" ]' ||
        fail "the $1 window did not close"
    running "$app" || fail "closing the $1 window ended the program"
}
# A click on the main window beside the contacts message is not tried here (the Wayland rows try
# it, and mutter's Xwayland).
desktop_click_keeps_modal=no

# After each request the frame is back where the program placed it.
desktop_fill_screen() {
    x11_state_request "$1"
    placed() { framed_at "$x_window" MainWindow && main_window_layout "$x_window" && [ "$MENU" -lt 40 ]; }
    poll 10 placed || fail "after $1 the frame is at $(frame_corner "$x_window"), ${WIDTH}x$HEIGHT"
}

# Minimised, as a taskbar or a key binding asks, and brought back.
mapped() { xwininfo -id "$x_window" | grep -q 'IsViewable'; }
x11_minimise() {
    xdotool windowminimize "$x_window"
    poll 10 eval '! mapped' || fail "the window did not go away when minimised"
}
x11_restore() {
    wmctrl -i -a "$x_window"
    poll 10 mapped || fail "the window did not come back"
}
