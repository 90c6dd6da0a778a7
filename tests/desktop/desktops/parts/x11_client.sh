# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the rows of desktops/ where the program is an X11 client: its main window found, and
# the window manager's offers and states read and asked, on the X display that "${x11[@]}" runs a
# command on (this test's own screen unless the row says otherwise).
x11=(env)
program_env=(QT_QPA_PLATFORM=xcb)

# The program's first shown window of that title, or nothing; whether there is one. (mutter 48
# gives each frame a window of its own, with the same title.)
x11_visible() {
    local candidate
    for candidate in $("${x11[@]}" xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        if "${x11[@]}" xprop -id "$candidate" WM_CLASS 2>/dev/null | grep -q '"tumbaris"'; then
            echo "$candidate"
            return
        fi
    done
}
x11_shown() { [ -n "$(x11_visible "$1")" ]; }
# The main window (sets x_window).
x11_main_window() {
    poll 20 x11_shown '^Тумбарис$' || fail "no X window titled Тумбарис"
    x_window=$(x11_visible '^Тумбарис$')
}
# x11_offers DECLINED: the window manager offers closing, and none of the actions that the extended
# regular expression DECLINED matches (it may state them a moment after the window shows; what
# else it offers, such as shading, is its own choice).
x11_offers() {
    offers_close() {
        allowed=$("${x11[@]}" xprop -id "$x_window" _NET_WM_ALLOWED_ACTIONS)
        [[ "$allowed" == *_NET_WM_ACTION_CLOSE* ]]
    }
    poll 10 offers_close || fail "the window manager offers no close: $allowed"
    ! grep -Eq "$1" <<<"$allowed" || fail "the window manager offers more than it should: $allowed"
}
# A taskbar's or a key binding's request, maximize or fullscreen: the window manager handles
# requests in order, so once a later one (keep above) shows, the request was handled; the window
# leaves the state again.
# x11_state_request REQUEST [WINDOW] (the main window by default).
x11_state_request() {
    local request=maximized_vert,maximized_horz window=${2:-$x_window}
    [ "$1" = maximize ] || request=fullscreen
    state() { "${x11[@]}" xprop -id "$window" _NET_WM_STATE; }
    "${x11[@]}" wmctrl -i -r "$window" -b add,"$request"
    "${x11[@]}" wmctrl -i -r "$window" -b add,above
    poll 10 eval 'state | grep -q _NET_WM_STATE_ABOVE' || fail "the window manager took no $1 request"
    poll 10 eval '! state | grep -Eq "_NET_WM_STATE_(FULLSCREEN|MAXIMIZED)"' ||
        fail "the window stayed in the state of $1: $(state)"
    "${x11[@]}" wmctrl -i -r "$window" -b remove,above
    poll 10 eval '! state | grep -q _NET_WM_STATE_ABOVE' || fail "keep above did not end"
}
desktop_fill_screen() { x11_state_request "$1"; }
# A window's place and size on the screen, its frame left out: "X Y WIDTH HEIGHT".
x11_geometry() {
    "${x11[@]}" xwininfo -id "$1" | awk '/Absolute upper-left [XY]|^ *Width|^ *Height/ { printf "%s ", $NF }'
}
# The same requests of the contacts message leave it where and as it was.
desktop_fill_message() {
    poll 10 x11_shown '^tumbaris$' || fail "no X window of the contacts message"
    local message before
    message=$(x11_visible '^tumbaris$')
    before=$(x11_geometry "$message")
    x11_state_request "$1" "$message"
    same() { [ "$(x11_geometry "$message")" = "$before" ]; }
    poll 10 same || fail "after $1 the contacts message is at $(x11_geometry "$message"), not $before"
}
# Closed as the window manager's close button and a taskbar close it.
desktop_close() {
    "${x11[@]}" wmctrl -i -c "$x_window"
    closed_by="the window manager's close"
}

# The program stamps each press it handles in _NET_WM_USER_TIME (on the window that its main window
# names for that, where the window manager asks for one).
user_time() {
    local stamped
    stamped=$("${x11[@]}" xprop -id "$x_window" _NET_WM_USER_TIME_WINDOW | sed -n 's/.*# //p')
    "${x11[@]}" xprop -id "${stamped:-$x_window}" _NET_WM_USER_TIME
}
program_clicks() { user_time; }

# Another program's window beside the main window, for Alt+Tab to switch to.
desktop_open_other_window() {
    spawn other_program "${x11[@]}" xmessage -geometry +600+450 "другое окно"
    other_shown() { "${x11[@]}" xdotool search --onlyvisible --class '^xmessage$' >/dev/null 2>&1; }
    poll 10 other_shown || fail "the other program's window did not show"
    # The window manager may give the new window the keys, and a press on the die then ends as it
    # should: the main window takes them back before the die is pressed.
    "${x11[@]}" wmctrl -i -a "$x_window"
    poll 10 desktop_main_window_active || fail "the main window did not take the keys back"
}
# It goes once the checks with it are done: its grey would join the main window's on the screen.
desktop_close_other_window() {
    kill "$other_program"
    main_alone() { client_area && [ "$w $h" = "$CLIENT_WIDTH $CLIENT_HEIGHT" ]; }
    poll 10 main_alone || fail "the other program's window stayed on the screen$(keep_screen)"
}
desktop_main_window_active() {
    [ "$("${x11[@]}" xdotool getactivewindow 2>/dev/null)" = "$x_window" ]
}
