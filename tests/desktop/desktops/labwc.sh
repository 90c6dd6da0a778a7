# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: labwc grim wlrctl convert dbus-run-session dbus-send
# needs-python: pyatspi
# registered where found: labwc
# labwc, a compositor of the wlroots family, with its defaults (an empty folder of settings),
# headless on a virtual output of 1280 × 720: no X screen. Its screen is read with grim; its
# pointer is driven with wlrctl, and its windows through its foreign-toplevel interface, as a
# taskbar would. It draws the title bars itself, with minimise, maximise and close on every window
# (and tells a client nothing of which).
desktop_x_screen=no
title_bar=desktop
closed_by="labwc's close"
# A click beside the contacts message is not tried here.
click_keeps_modal=no
skip windows_placed "a Wayland client does not place its windows"
skip held_die_minimised "wlrctl cannot hold a button down"
skip held_die_alt_tab "wlrctl cannot hold a button down"
desktop_start() {
    XDG_CONFIG_HOME=$TEST_DIR WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_HEADLESS_OUTPUTS=1 spawn labwc >"$TEST_DIR/labwc.log" 2>&1
    socket() {
        local found
        for found in "$XDG_RUNTIME_DIR"/wayland-[0-9]*; do
            [[ "$found" =~ /wayland-[0-9]+$ ]] && { basename "$found"; return; }
        done
    }
    poll 20 eval 'test -n "$(socket)"' || fail "labwc did not start"
    WAYLAND_DISPLAY=$(socket)
    export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    unset DISPLAY
    program_env=(WAYLAND_DEBUG=client)
}
desktop_input_ready() { :; }
desktop_screenshot() { grim "$1" 2>/dev/null; }
# labwc moves its pointer by steps from where it is, so the pointer goes to the screen's top-left
# corner first. The seat has a pointer only from wlrctl's first one on: a click waits until the
# program has one too and labwc has told it that the pointer is over its window (a busy program
# may ask for its pointer only after a quick click is over, and would never hear of the click).
labwc_point_at() {
    { wlrctl pointer move -10000 -10000 && wlrctl pointer move "$1" "$2"; } ||
        fail "wlrctl could not move the pointer"
    pointer_in() { grep -q 'wl_pointer[@#][0-9]*\.enter(' "$TEST_DIR/stderr.log"; }
    poll 20 pointer_in || fail "labwc did not bring the pointer into the program's window"
}
desktop_click() {
    labwc_point_at "$1" "$2"
    wlrctl pointer click left || fail "wlrctl could not click"
}
desktop_press() { not_defined "a way to hold a button down (wlrctl has none)"; }
desktop_release() { not_defined "a way to hold a button down (wlrctl has none)"; }
desktop_key() { not_defined "a way to press a key (wlrctl types only text)"; }
desktop_key_chord() { not_defined "a way to press a key (wlrctl types only text)"; }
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
# Closed as labwc's close button and taskbars close it.
desktop_close() { labwc_toplevel close 'title:Тумбарис' || fail "wlrctl could not close the window"; }
