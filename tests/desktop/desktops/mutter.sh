# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# needs: mutter Xvfb xdotool import convert dbus-run-session
# needs-python: pyatspi
# GNOME's compositor, nested on the X screen, with no X server of its own (the program is a Wayland
# client). It leaves the title bar to the program.
desktop_start() {
    spawn mutter mutter --nested --wayland --no-x11 --wayland-display=tumbaris-test-mutter \
        >"$TEST_DIR/mutter.log" 2>&1
    poll 20 test -S "$XDG_RUNTIME_DIR/tumbaris-test-mutter" || fail "mutter did not start"
    export WAYLAND_DISPLAY=tumbaris-test-mutter QT_QPA_PLATFORM=wayland
}
desktop_output_window() { xwininfo -root -children | awk '$2 == "\"mutter\":" { print $1; exit }'; }
# mutter on its own (without GNOME Shell, which keeps a modal dialog on its window) gives a Wayland
# client's keys to whichever window is clicked: there the message is closed while it has them.
desktop_click_keeps_modal=no
