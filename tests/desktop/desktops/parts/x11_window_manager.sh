# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# For the rows that are X11 window managers on this test's own X screen, after x11_client.sh: the
# window manager frames the windows where the program places them, and the Help windows are opened
# from the Help menu by the pointer and the keys. A row defines desktop_start.
desktop_input_ready() { :; }

# The Help menu, clicked open; then its items by the keys.
windows() { { xdotool search --onlyvisible --name '' 2>/dev/null || true; } | wc -l; }
open_help_menu() {
    local before x y menu
    before=$(windows)
    more_windows() { [ "$(windows)" -gt "$before" ]; }
    read -r x y menu _ <<<"$(main_window_layout "$(x11_window main)")"
    xdotool mousemove "$((x + 30))" "$((y + menu / 2))" sleep 0.2 click 1
    poll 10 more_windows || fail "the Help menu did not open"
}
desktop_open_help() {
    open_help_menu
    if [ "$1" = about ]; then
        xdotool key Down Down Return
    else
        xdotool key Down Return
    fi
    help_window=$(x11_window "$1")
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
}
# A click on the main window beside the contacts message is not tried here (the Wayland rows try
# it, and mutter's Xwayland).
click_keeps_modal=no

# Minimised, as a taskbar or a key binding asks, and brought back.
mapped() { xwininfo -id "$(x11_window main)" | grep -q 'IsViewable'; }
desktop_minimise() {
    xdotool windowminimize "$(x11_window main)"
    poll 10 eval '! mapped' || fail "the window did not go away when minimised"
}
desktop_restore() {
    wmctrl -i -a "$(x11_window main)"
    poll 10 mapped || fail "the window did not come back"
}
