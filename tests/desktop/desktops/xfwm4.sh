# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# needs: Xvfb xfwm4 xdotool xwininfo xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# Xfce's window manager, xfwm4, without its compositor (Xvfb has no GL), on the X screen. It frames
# the windows itself, offers no minimising or maximising where the window asks for none, and
# minimises and restores a window on request.
. "$here/x11_client.sh"
. "$here/x11_window_manager.sh"
x11_declined="_NET_WM_ACTION_MAXIMIZE|_NET_WM_ACTION_MINIMIZE"
desktop_start() { start_xfwm4 || fail "xfwm4 did not start"; }
desktop_minimise() { x11_minimise; }
desktop_restore() { x11_restore; }
