# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# For the rows where the program is an X11 client of mutter's Xwayland, as GNOME runs programs that
# ask for X11. mutter frames X11 windows itself, with what the window manager offers (closing, and
# no maximising or minimising, as the window asks), and takes a taskbar's maximise and full-screen
# requests.
# shellcheck source=x11_client.sh
. "$here/desktops/parts/x11_client.sh"
desktop_offers_expected=close
skip held_die_minimised "mutter minimises no window that asks for no minimise button"
skip windows_placed "mutter sets its Xwayland clients' frames where it likes (the About window 2 pixels above)"

# mutter_xwayland_client LOG: once the mutter that logs to LOG has started its Xwayland, the
# program and the checks its X11 clients (mutter picks a free display and keeps its key in the
# runtime folder).
mutter_xwayland_client() {
    mutter_log=$1
    xwayland_display() { sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$mutter_log"; }
    poll 20 eval 'test -n "$(xwayland_display)"' || fail "mutter started no Xwayland"
    local key=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    x11=(env DISPLAY="$(xwayland_display)" XAUTHORITY="${key[0]}")
    program_env=("${x11[@]:1}" QT_QPA_PLATFORM=xcb)
}

# mutter keeps an X11 client's modal window above and with the keys, and a click on the window
# under it from the program: it handles the click in order with the keys that follow. A press that
# reached the program would show in _NET_WM_USER_TIME (program_clicks).
desktop_before_click() { user_time_before=$(user_time); }
desktop_after_click() { :; } # the program is not to get the click at all: see below
desktop_after_escape() {
    [ "$(user_time)" = "$user_time_before" ] ||
        fail "mutter passed the click on the main window under the message to the program, which" \
            "may then ask for the keys while Escape is on its way: wait for that here"
}
