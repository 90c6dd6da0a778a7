# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# For the rows of the wlroots family's compositors (labwc, sway): nested on the X screen through
# wlroots' X11 backend, whose output is a window there and whose pointer and keyboard are the X
# screen's, driven by xdotool as the other nested compositors are. They draw the title bars
# themselves.
title_bar=desktop
skip windows_placed "a Wayland client does not place its windows"

# wlroots_start NAME COMMAND...: the compositor, with an output of 1024 × 768, and its Wayland
# display exported once its socket is there.
wlroots_start() {
    local name=$1
    shift
    WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 spawn "$@" >"$TEST_DIR/$name.log" 2>&1
    socket() {
        local found
        for found in "$XDG_RUNTIME_DIR"/wayland-[0-9]*; do
            [[ "$found" =~ /wayland-[0-9]+$ ]] && { basename "$found"; return; }
        done
        return 1
    }
    WAYLAND_DISPLAY=$(poll_value 20 socket) || fail "$name did not start"
    export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
}
desktop_output_window() { xwininfo -root -children | awk '/ 1024x768\+/ { print $1; exit }'; }
