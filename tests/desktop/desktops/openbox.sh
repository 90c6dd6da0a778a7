# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# needs: Xvfb openbox xdotool xwininfo xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# openbox, the window manager of LXDE and of many light desktops, on the X screen. It frames the
# windows itself, offers minimising to every window (but no maximising to one of fixed size), and
# minimises and restores a window on request.
. "$here/x11_client.sh"
. "$here/x11_window_manager.sh"
desktop_start() { start_openbox || fail "openbox did not start"; }
desktop_minimise() { x11_minimise; }
desktop_restore() { x11_restore; }
