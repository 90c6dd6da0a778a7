# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# needs: Xvfb mutter xdotool xwininfo xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# GNOME's mutter as the window manager of an X session, on the X screen. It frames the windows
# itself (a title bar 37 pixels high) and offers no minimising or maximising where the window asks
# for none; it minimises no window that asks for no minimise button, so the die is not held through
# a minimise here.
. "$here/x11_client.sh"
. "$here/x11_window_manager.sh"
x11_declined="_NET_WM_ACTION_MAXIMIZE|_NET_WM_ACTION_MINIMIZE"
x11_most_above=64
desktop_start() { start_mutter || fail "mutter did not start"; }
