# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: mutter Xwayland Xvfb xdotool xwininfo xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# GNOME's compositor, nested, with its Xwayland, and the program as an X11 client of it.
# shellcheck source=parts/mutter_xwayland.sh
. "$here/desktops/parts/mutter_xwayland.sh"
desktop_start() {
    spawn mutter --nested --wayland --wayland-display=tumbaris-test-mutter \
        >"$TEST_DIR/mutter.log" 2>&1
    mutter_xwayland_client "$TEST_DIR/mutter.log"
}
desktop_output_window() { xwininfo -root -children | awk '$2 == "\"mutter\":" { print $1; exit }'; }
