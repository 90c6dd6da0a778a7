# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: mutter Xvfb xdotool import convert dbus-run-session
# needs-python: pyatspi
# GNOME's compositor, nested on the X screen, with no X server of its own (the program is a Wayland
# client). It leaves the title bar to the program.
skip windows_placed "a Wayland client does not place its windows"
skip fill_screen "nothing here asks mutter alone for it: no taskbar, no scripting, no default key"
skip fill_message "nothing here asks mutter alone for it: no taskbar, no scripting, no default key"
skip held_die_minimised "nothing here minimises: no taskbar, and the program's bar has no such button"
skip snap_to_edge "nothing here asks mutter alone for it: no taskbar, no scripting, no default key"
skip held_die_alt_tab "not tried on mutter alone: the window switcher a user meets is GNOME Shell's"
desktop_start() {
    spawn mutter --nested --wayland --no-x11 --wayland-display=tumbaris-test-mutter \
        >"$TEST_DIR/mutter.log" 2>&1
    poll 20 test -S "$XDG_RUNTIME_DIR/tumbaris-test-mutter" || fail "mutter did not start"
    export WAYLAND_DISPLAY=tumbaris-test-mutter QT_QPA_PLATFORM=wayland
}
desktop_output_window() { xwininfo -root -children | awk '$2 == "\"mutter\":" { print $1; exit }'; }
# mutter on its own (without GNOME Shell, which keeps a modal dialog on its window) gives a Wayland
# client's keys to whichever window is clicked: there the message is closed while it has them.
click_keeps_modal=no
