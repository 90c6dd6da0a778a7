# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# needs: mutter Xwayland Xvfb xdotool xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# GNOME's compositor, nested, with its Xwayland, and the program as an X11 client of it, as GNOME
# runs programs that ask for X11. mutter frames X11 windows itself, with what the window manager
# offers, and takes a taskbar's maximise and full-screen requests.
. "$here/x11_client.sh"
desktop_start() {
    # mutter picks a free display and keeps its key in the runtime folder.
    spawn mutter mutter --nested --wayland --wayland-display=tumbaris-test-mutter \
        >"$TEST_DIR/mutter.log" 2>&1
    xwayland_display() {
        sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$TEST_DIR/mutter.log"
    }
    poll 20 eval 'test -n "$(xwayland_display)"' || fail "mutter started no Xwayland"
    local key=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    x11=(env DISPLAY="$(xwayland_display)" XAUTHORITY="${key[0]}")
    # An X11 client has no protocol log.
    program_env=("${x11[@]:1}" QT_QPA_PLATFORM=xcb)
}
desktop_output_window() { xwininfo -root -children | awk '$2 == "\"mutter\":" { print $1; exit }'; }

# Closing, and no maximising or minimising, as the window asks (mutter 48 states it a moment after
# the window shows).
desktop_title_bar() {
    x11_main_window
    x11_offers "_NET_WM_ACTION_MAXIMIZE|_NET_WM_ACTION_MINIMIZE"
}

# mutter keeps an X11 client's modal window above and with the keys, and a click on the window
# under it from the program: it handles the click in order with the keys that follow. A press that
# reached the program would show in _NET_WM_USER_TIME, which the program stamps with the time of
# each press it handles (on the window that its main window names for that, where the window
# manager asks for one).
desktop_before_click() { user_time_before=$(user_time); }
desktop_after_click() { :; } # the program is not to get the click at all: see below
desktop_after_escape() {
    [ "$(user_time)" = "$user_time_before" ] ||
        fail "mutter passed the click on the main window under the message to the program, which" \
            "may then ask for the keys while Escape is on its way: wait for that here"
}
