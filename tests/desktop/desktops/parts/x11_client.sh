# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# For the rows where the program is an X11 client: its windows found, and the window manager's
# frames, offers and states read and asked, on the X display that "${x11[@]}" runs a command on
# (this test's own screen unless the row says otherwise). The window manager draws the title bar.
x11=(env)
program_env=(QT_QPA_PLATFORM=xcb)
program_protocol_log=no
title_bar=desktop
closed_by="the window manager's close"
skip no_offered_frame "an X11 client has no protocol log to tell its buffers' sizes"
skip snap_to_edge "not driven on X11 yet"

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
# x11_window main|about|contacts: the window, waited for (the main window once: it stays the
# same, and a minimised one is not found visible).
x11_main=""
x11_window() {
    local title
    [ "$1" != main ] || [ -z "$x11_main" ] || { echo "$x11_main"; return; }
    case $1 in
        main) title='^Тумбарис$' ;;
        about) title='^Про программу$' ;;
        contacts | message) title='^tumbaris$' ;;
    esac
    poll 20 x11_shown "$title" || fail "no X window of the $1 window"
    x11_visible "$title"
}
desktop_program_shown() { x11_main=$(x11_window main); }

# The window manager frames the program's windows and states the frame's extents.
desktop_decorates() {
    "${x11[@]}" xprop -id "$(x11_window main)" _NET_FRAME_EXTENTS | grep -q '='
}
# What the window manager offers, of minimise, maximise and close (it may state them a moment after
# the window shows; what else it offers, such as shading, is its own choice).
desktop_offers() {
    local allowed offers=()
    allowed=$("${x11[@]}" xprop -id "$(x11_window main)" _NET_WM_ALLOWED_ACTIONS)
    [[ "$allowed" == *_NET_WM_ACTION_MINIMIZE* ]] && offers+=(minimise)
    [[ "$allowed" == *_NET_WM_ACTION_MAXIMIZE* ]] && offers+=(maximise)
    [[ "$allowed" == *_NET_WM_ACTION_CLOSE* ]] && offers+=(close)
    echo "${offers[*]}"
    [[ "$allowed" == *_NET_WM_ACTION_CLOSE* ]]
}

# A window's place and size on the screen, its frame left out: "X Y WIDTH HEIGHT".
x11_geometry() {
    "${x11[@]}" xwininfo -id "$1" |
        awk '/Absolute upper-left [XY]|^ *Width|^ *Height/ { printf "%s ", $NF }'
}
# A window's frame as the window manager placed it: "LEFT TOP WIDTH HEIGHT".
desktop_window_frame() {
    local window extents x y width height left right top bottom
    window=$(x11_window "$1")
    read -r x y width height <<<"$(x11_geometry "$window")"
    extents=$("${x11[@]}" xprop -id "$window" _NET_FRAME_EXTENTS)
    [[ "$extents" == *=* ]] || return 1 # not stated yet
    read -r left right top bottom <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
    echo "$((x - left)) $((y - top)) $((left + width + right)) $((top + height + bottom))"
}
# The client area's top-left corner, below the menu bar: "X Y", where the main window has the
# designed width and room for a menu bar above the client area.
desktop_client_corner() {
    local x y width height
    read -r x y width height <<<"$(x11_geometry "$(x11_window main)")"
    [ "$width" -eq "$CLIENT_WIDTH" ] && [ "$height" -gt "$CLIENT_HEIGHT" ] &&
        echo "$x $((y + height - CLIENT_HEIGHT))"
}
desktop_message_is_dialog() {
    [ "$("${x11[@]}" xprop -id "$(x11_window contacts)" WM_TRANSIENT_FOR | sed 's/.*# //')" = \
        "$(printf '0x%x' "$(x11_window main)")" ]
}
desktop_window_states() { "${x11[@]}" xprop -id "$(x11_window "$1")" _NET_WM_STATE; }

# A taskbar's or a key binding's request, maximize or fullscreen: the window manager handles
# requests in order, so once a later one (keep above) shows, the request was handled.
# x11_state_request REQUEST main|message
x11_state_request() {
    local request=maximized_vert,maximized_horz window
    [ "$1" = maximize ] || request=fullscreen
    window=$(x11_window "$2")
    above() { "${x11[@]}" xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
    "${x11[@]}" wmctrl -i -r "$window" -b add,"$request"
    "${x11[@]}" wmctrl -i -r "$window" -b add,above
    poll 10 above || fail "the window manager took no $1 request"
    "${x11[@]}" wmctrl -i -r "$window" -b remove,above
    poll 10 eval '! above' || fail "keep above did not end"
}
desktop_fill_screen() { x11_state_request "$1" main; }
desktop_fill_message() { x11_state_request "$1" message; }
# Closed as the window manager's close button and a taskbar close it.
desktop_close() { "${x11[@]}" wmctrl -i -c "$(x11_window main)"; }

# The program stamps each press it handles in _NET_WM_USER_TIME (on the window that its main window
# names for that, where the window manager asks for one).
user_time() {
    local main stamped
    main=$(x11_window main)
    stamped=$("${x11[@]}" xprop -id "$main" _NET_WM_USER_TIME_WINDOW | sed -n 's/.*# //p')
    "${x11[@]}" xprop -id "${stamped:-$main}" _NET_WM_USER_TIME
}
program_clicks() { user_time; }

# Another program's window beside the main window, for Alt+Tab to switch to.
desktop_open_other_window() {
    spawn "${x11[@]}" xmessage -geometry +600+450 "другое окно"
    other_program=$!
    other_shown() { "${x11[@]}" xdotool search --onlyvisible --class '^xmessage$' >/dev/null 2>&1; }
    poll 10 other_shown || fail "the other program's window did not show"
    # The window manager may give the new window the keys, and a press on the die then ends as it
    # should: the main window takes them back before the die is pressed.
    "${x11[@]}" wmctrl -i -a "$(x11_window main)"
    poll 10 desktop_main_window_active || fail "the main window did not take the keys back"
}
# It goes once the checks with it are done: its grey would join the main window's on the screen.
desktop_close_other_window() {
    kill "$other_program"
    main_alone() {
        local w h
        read -r w h _ <<<"$(client_area_shown)"
        [ "$w $h" = "$CLIENT_WIDTH $CLIENT_HEIGHT" ]
    }
    poll 10 main_alone || fail "the other program's window stayed on the screen$(keep_screen)"
}
desktop_main_window_active() {
    [ "$("${x11[@]}" xdotool getactivewindow 2>/dev/null)" = "$(x11_window main)" ]
}
