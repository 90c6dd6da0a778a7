# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: gnome-shell gdbus dbus-daemon Xwayland Xvfb xdotool xwininfo xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# registered where found: gnome-shell
# GNOME Shell with its Xwayland, and the program as an X11 client of it; Alt+Tab is GNOME Shell's
# window switcher, which takes the pointer while it shows.
# shellcheck source=parts/gnome_shell.sh
. "$here/desktops/parts/gnome_shell.sh"
# shellcheck source=parts/mutter_xwayland.sh
. "$here/desktops/parts/mutter_xwayland.sh"
desktop_start() {
    gnome_shell_start xwayland
    mutter_xwayland_client "$TEST_DIR/gnome-shell.log"
}
