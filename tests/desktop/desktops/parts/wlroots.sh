# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# For the rows of the wlroots family's compositors (labwc, sway), headless: no X screen. Their
# screen is read with grim and their pointer driven with wlrctl's virtual pointer. They draw the
# title bars themselves.
desktop_x_screen=no
title_bar=desktop
program_env=(WAYLAND_DEBUG=client)
skip windows_placed "a Wayland client does not place its windows"
skip held_die_minimised "wlrctl cannot hold a button down"
skip held_die_alt_tab "wlrctl cannot hold a button down"

# wlroots_start NAME COMMAND...: the compositor, headless with one output and no input devices of
# its own, and its Wayland display exported once its socket is there.
wlroots_start() {
    local name=$1
    shift
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 \
        spawn "$@" >"$TEST_DIR/$name.log" 2>&1
    socket() {
        local found
        for found in "$XDG_RUNTIME_DIR"/wayland-[0-9]*; do
            [[ "$found" =~ /wayland-[0-9]+$ ]] && { basename "$found"; return; }
        done
    }
    poll 20 eval 'test -n "$(socket)"' || fail "$name did not start"
    WAYLAND_DISPLAY=$(socket)
    export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    unset DISPLAY
}
desktop_input_ready() { :; }
desktop_screenshot() { grim "$1" 2>/dev/null; }
# The compositor moves its pointer by steps from where it is, so the pointer goes to the screen's
# top-left corner first. The seat has a pointer only from wlrctl's first one on: a click waits
# until the program has one too and the compositor has told it that the pointer is over its
# window (a busy program may ask for its pointer only after a quick click is over, and would never
# hear of the click).
wlroots_point_at() {
    { wlrctl pointer move -10000 -10000 && wlrctl pointer move "$1" "$2"; } ||
        fail "wlrctl could not move the pointer"
    pointer_in() { grep -q 'wl_pointer[@#][0-9]*\.enter(' "$TEST_DIR/stderr.log"; }
    poll 20 pointer_in || fail "the compositor did not bring the pointer into the program's window"
}
desktop_click() {
    wlroots_point_at "$1" "$2"
    wlrctl pointer click left || fail "wlrctl could not click"
}
desktop_press() { not_defined "a way to hold a button down (wlrctl has none)"; }
desktop_release() { not_defined "a way to hold a button down (wlrctl has none)"; }
desktop_key() { not_defined "a way to press a key (wlrctl types only text)"; }
desktop_key_chord() { not_defined "a way to press a key (wlrctl types only text)"; }
