# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: weston weston-screenshooter Xvfb xdotool convert dbus-run-session
# needs-python: pyatspi
# Weston, the reference compositor: with its X11 backend, its output a window on the X screen, and
# its own screenshot. It leaves the title bar to the program, gives the keys to whichever window is
# clicked unless it is under a modal one, and maximises or fills the screen with the window that
# has the keys by its key bindings, whatever its size.
# shellcheck source=parts/weston.sh
. "$here/desktops/parts/weston.sh"
skip windows_placed "a Wayland client does not place its windows"
skip held_die_minimised "nothing here minimises: Weston's shell has no taskbar"
skip held_die_alt_tab "not driven on Weston yet"
skip snap_to_edge "Weston's shell snaps no window to an edge"
desktop_start() { start_weston x11-backend.so tumbaris-test-seat; }
desktop_screenshot() { weston_screenshot "$1"; }
desktop_output_window() {
    sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$TEST_DIR/weston-$WAYLAND_DISPLAY.log"
}
# Weston's bindings: Super+Shift+M maximises the window with the keys, Super+Shift+F makes it fill
# the screen.
weston_binding() { desktop_key "super+shift+$([ "$1" = maximize ] && echo m || echo f)"; }
# The main window, once Weston has given it the keys back: a second after the contacts message
# has closed on a busy machine, while Qt already draws its title bar active.
desktop_fill_screen() {
    local surface
    surface=$(grep -o 'get_xdg_surface(new id xdg_surface[@#][0-9]*, wl_surface[@#][0-9]*' \
        "$TEST_DIR/stderr.log" | head -n 1 | grep -o '[0-9]*$')
    main_has_keys() {
        grep -E 'wl_keyboard[@#][0-9]*\.(enter|leave)\(' "$TEST_DIR/stderr.log" | tail -n 1 |
            grep -Eq "enter\([0-9]*, wl_surface[@#]$surface,"
    }
    poll 10 main_has_keys || fail "Weston did not give the main window the keys back"
    weston_binding "$1"
}
# The contacts message has the keys while it shows.
desktop_fill_message() { weston_binding "$1"; }
