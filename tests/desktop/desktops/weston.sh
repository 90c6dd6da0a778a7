# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Weston, the reference compositor: with its X11 backend, its output a window on the X screen, and
# its own screenshot. It leaves the title bar to the program, and offers no maximise or full
# screen to a window of fixed size. Before that, on its headless backend, without a seat, the
# test reads what the program asks of it (desktop_headless).
desktop_headless=yes
desktop_start() {
    start_weston x11-backend.so tumbaris-test-seat
}
desktop_output_window() {
    sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$TEST_DIR/weston-$WAYLAND_DISPLAY.log"
}
desktop_screenshot() { weston_screenshot; }
desktop_title_bar() { program_title_bar; }
# Weston gives the keys to whichever window is clicked, unless it is under a modal one.
desktop_click_keeps_modal=yes
