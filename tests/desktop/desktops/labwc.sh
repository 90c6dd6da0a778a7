# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: labwc wlrctl Xvfb xdotool xwininfo import convert dbus-run-session dbus-send
# needs-python: pyatspi
# registered where found: labwc
# labwc, a compositor of the wlroots family, with its defaults (an empty folder of settings),
# nested on the X screen. Its windows are driven through its foreign-toplevel interface (wlrctl),
# as a taskbar would, and by its key bindings. It draws the title bars itself, with minimise,
# maximise and close on every window (and tells a client nothing of which).
# shellcheck source=parts/wlroots.sh
. "$here/desktops/parts/wlroots.sh"
closed_by="labwc's close"
# A click beside the contacts message is not tried here.
click_keeps_modal=no
skip held_die_alt_tab "not driven on labwc yet: it needs another Wayland program's window"
desktop_start() { XDG_CONFIG_HOME=$TEST_DIR wlroots_start labwc labwc; }
# Debian 13's wlrctl (0.2.2) frees what it knows of each window when labwc ends the window list it
# asked for, and an event for a window that labwc sends after that (the window changing state
# because of the very request, or closing) crashes it with SIGSEGV. The list ends only after
# wlrctl's own requests have gone out, so such a crash follows a request that was sent; each one's
# effect is checked where it matters, never wlrctl's status alone.
# labwc_toplevel ACTION MATCH...: asks labwc to do ACTION to the matching windows.
labwc_toplevel() {
    local status=0
    wlrctl toplevel "$@" || status=$?
    [ "$status" -eq 139 ] || return "$status"
}
# labwc_found MATCH...: 0 when a window matches, 1 when none does, 2 when wlrctl crashed before
# it could tell.
labwc_found() {
    local status=0
    wlrctl toplevel find "$@" || status=$?
    [ "$status" -ne 139 ] || status=2
    return "$status"
}
# The Help window that opened is the program's active window, and not the main window; labwc
# closes it (the active window only, which is not the main window, so that closing that instead
# would end the test).
desktop_open_help() {
    atspi "$1" || fail "the $1 window"
    help_has_keys() {
        local main=0
        labwc_found app_id:org.tumbaris.Tumbaris state:active || return 1
        labwc_found 'title:Тумбарис' state:active || main=$?
        [ "$main" -eq 1 ]
    }
    poll 20 help_has_keys || fail "the $1 window does not have the keys: $(wlrctl toplevel list)"
}
desktop_close_help() { labwc_toplevel close app_id:org.tumbaris.Tumbaris state:active; }

# A taskbar's maximize or fullscreen; once the program has declined it, labwc gives the window
# its size back.
desktop_fill_screen() {
    local size before
    size=$(designed_size)
    configures() { grep -c "xdg_toplevel[@#][0-9]*\.configure(${size/,/, }, " "$TEST_DIR/stderr.log" || true; }
    before=$(configures)
    labwc_toplevel "$1" 'title:Тумбарис' || fail "wlrctl could not $1 the window"
    back() { [ "$(configures)" -gt "$before" ]; }
    poll 20 back || fail "labwc did not give the window its size ($size) back after $1"
}
# The same requests of the contacts message, the active window.
desktop_fill_message() {
    labwc_toplevel "$1" app_id:org.tumbaris.Tumbaris state:active ||
        fail "wlrctl could not $1 the contacts message"
}
# Super+Up, labwc's binding that snaps the window with the keys to the screen's top edge, once the
# main window has them; it offers the window the top half of the screen, tiled.
desktop_snap() {
    labwc_toplevel focus 'title:Тумбарис' || fail "wlrctl could not give the main window the keys"
    poll 10 labwc_found 'title:Тумбарис' state:active || fail "the main window did not take the keys"
    local before size
    size=$(designed_size)
    # Sizes offered that are neither none nor the window's own.
    offers() {
        grep -o 'xdg_toplevel[@#][0-9]*\.configure([0-9]*, [0-9]*' "$TEST_DIR/stderr.log" |
            sed 's/.*(//; s/, /,/' | grep -cvx -e '0,0' -e "$size" || true
    }
    before=$(offers)
    desktop_key super+Up
    poll 20 eval '[ "$(offers)" -gt "$before" ]' || fail "labwc offered no snapped size"
}
# Minimised and brought back as a taskbar does it: the window leaves the screen, and comes back
# with the keys.
desktop_minimise() {
    labwc_toplevel minimize 'title:Тумбарис' || fail "wlrctl could not minimise the window"
    poll 10 eval '! client_area_shown >/dev/null' || fail "the window did not go away when minimised"
}
desktop_restore() {
    labwc_toplevel focus 'title:Тумбарис' || fail "wlrctl could not bring the window back"
    poll 10 eval 'client_area_shown >/dev/null' || fail "the window did not come back"
}
# Closed as labwc's close button and taskbars close it.
desktop_close() { labwc_toplevel close 'title:Тумбарис' || fail "wlrctl could not close the window"; }
