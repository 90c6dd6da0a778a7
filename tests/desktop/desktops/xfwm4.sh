# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: Xvfb xfwm4 xdotool xwininfo xprop wmctrl xmessage import convert dbus-run-session
# needs-python: pyatspi
# Xfce's window manager, xfwm4, without its compositor (Xvfb has no GL), on the X screen. It frames
# the windows itself (a title bar 29 pixels high), offers no minimising or maximising where the
# window asks for none, and minimises and restores a window on request.
# shellcheck source=parts/x11_client.sh
. "$here/desktops/parts/x11_client.sh"
# shellcheck source=parts/x11_window_manager.sh
. "$here/desktops/parts/x11_window_manager.sh"
desktop_offers_expected=close
desktop_start() { start_xfwm4 || fail "xfwm4 did not start"; }
