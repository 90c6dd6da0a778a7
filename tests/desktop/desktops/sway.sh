# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: sway swaymsg Xvfb xdotool xwininfo import convert dbus-run-session dbus-send
# needs-python: pyatspi
# registered where found: sway
# sway, the tiling compositor of the wlroots family, nested on the X screen (wlroots' X11 backend,
# whose pointer and keyboard are the X screen's), with a settings file of the test's own and no
# Xwayland, driven by swaymsg as its users' key bindings and bars drive it. It floats a window of
# fixed size and draws its title bar (server-side, the title alone: no buttons); it has no
# maximised state, no minimising and no Alt+Tab.
# shellcheck source=parts/wlroots.sh
. "$here/desktops/parts/wlroots.sh"
closed_by="sway's kill"
refused_by_desktop=(maximize)
# A click beside the contacts message is not tried here.
click_keeps_modal=no
skip held_die_minimised "sway minimises no window"
skip held_die_alt_tab "sway switches windows by its own bindings, not by Alt+Tab"
skip snap_to_edge "sway floats or tiles a window, and snaps none to an edge"
desktop_start() {
    printf '%s\n' 'output * resolution 1024x768' 'xwayland disable' >"$TEST_DIR/sway.config"
    wlroots_start sway sway --config "$TEST_DIR/sway.config"
    local sockets=("$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
    [ -S "${sockets[0]}" ] || fail "sway has no socket for swaymsg"
    export SWAYSOCK=${sockets[0]}
}
# sway_do CRITERIA COMMAND...: a command of sway's for the windows that match.
sway_do() {
    local criteria=$1
    shift
    swaymsg "$criteria $*" >/dev/null || fail "sway did not take «$criteria $*»"
}
# sway has full screen alone (a binding or a bar asks for it); maximise is no state of sway's.
desktop_fill_screen() { [ "$1" = maximize ] || sway_do '[title="^Тумбарис$"]' fullscreen enable; }
desktop_fill_message() { [ "$1" = maximize ] || sway_do '[title="^tumbaris$"]' fullscreen enable; }
desktop_close() { sway_do '[title="^Тумбарис$"]' kill; }
