# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: Xvfb mutter xdotool xwininfo xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# GNOME's mutter as the window manager of an X session, on the X screen. It frames the windows
# itself (a title bar 37 pixels high) and offers no minimising or maximising where the window asks
# for none.
# shellcheck source=parts/x11_client.sh
. "$here/desktops/parts/x11_client.sh"
# shellcheck source=parts/x11_window_manager.sh
. "$here/desktops/parts/x11_window_manager.sh"
desktop_offers_expected=close
message_most_above=64
skip held_die_minimised "mutter minimises no window that asks for no minimise button"
desktop_start() { start_mutter || fail "mutter did not start"; }
