# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: Xvfb openbox xdotool xwininfo xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# openbox, the window manager of LXDE and of many light desktops, on the X screen. It frames the
# windows itself, offers minimising to every window (but no maximising to one of fixed size), and
# minimises and restores a window on request.
# shellcheck source=parts/x11_client.sh
. "$here/desktops/parts/x11_client.sh"
# shellcheck source=parts/x11_window_manager.sh
. "$here/desktops/parts/x11_window_manager.sh"
desktop_offers_expected="minimise close"
desktop_start() { start_openbox || fail "openbox did not start"; }
