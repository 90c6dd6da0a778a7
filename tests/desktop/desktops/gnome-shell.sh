# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: gnome-shell gdbus dbus-daemon Xvfb xdotool xwininfo import convert dbus-run-session
# needs-python: pyatspi
# registered where found: gnome-shell
# GNOME Shell, the program its Wayland client, driven by GNOME's own key bindings. It leaves the
# title bar to the program.
# shellcheck source=parts/gnome_shell.sh
. "$here/desktops/parts/gnome_shell.sh"
# mutter offers neither a maximise nor a full screen to a window whose size cannot change.
refused_by_desktop=(maximize fullscreen)
skip windows_placed "a Wayland client does not place its windows"
skip held_die_alt_tab "not driven on GNOME Shell's Wayland: it needs another Wayland program's window"
# GNOME Shell 48 keeps the pointer from a window under its modal dialog: a click on the main
# window beside the contacts message reaches GNOME Shell alone, which handles it in order with the
# keys that follow. GNOME Shell 43 gives a Wayland client's keys to whichever of its windows is
# clicked, modal dialog or not: there the message is closed while it has them.
[ "$(gnome_shell_major)" -ge 48 ] || click_keeps_modal=no
desktop_after_click() { :; }
desktop_after_escape() {
    [ "$(program_clicks)" = "$released_before" ] ||
        fail "GNOME Shell passed the click on the main window under the message to the program"
}
desktop_start() { gnome_shell_start no-xwayland; }

# GNOME Shell handles its key bindings in order: once the overview, which a tap of Super opens,
# shows, the binding before it has been handled; the overview is then left again.
gnome_shell_binding() {
    desktop_key "$1"
    desktop_key super
    gnome_shell_leave_overview
}
fill_binding() { if [ "$1" = maximize ]; then echo super+Up; else echo super+f; fi; }
desktop_fill_screen() { gnome_shell_binding "$(fill_binding "$1")"; }
desktop_fill_message() { gnome_shell_binding "$(fill_binding "$1")"; }
# GNOME's tiling to the left half of the screen, the snap its bindings offer (Super+Up maximises).
desktop_snap() { gnome_shell_binding super+Left; }
# Minimised by Super+H, and brought back by Alt+Tab, as a person does without a taskbar.
desktop_minimise() {
    desktop_key super+h
    poll 10 eval '! client_area_shown >/dev/null' || fail "the window did not go away when minimised"
}
desktop_restore() {
    desktop_key_chord alt Tab
    poll 10 eval 'client_area_shown >/dev/null' || fail "Alt+Tab did not bring the window back$(keep_screen)"
}
