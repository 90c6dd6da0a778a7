# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
#
# What a row of the desktop table (desktops/DESKTOP.sh) is: how to start its desktop and drive it,
# and what the checks may expect of it. e2e_desktop.sh sources this file, then the row, then runs
# the checks. A row holds no check: it starts, drives and reads its desktop, and it says which
# checks its desktop cannot run, and why (skip CHECK WHY). Everything below that a row does not
# define keeps its default: that of a compositor nested on a virtual X screen, driven by xdotool,
# the program its Wayland client with its protocol log on standard error. The building blocks that
# rows share are in desktops/parts/.
#
# A row must define:
#   desktop_start                   start the desktop (on this test's X screen, unless
#                                   desktop_x_screen=no) and export what the program needs to
#                                   reach it (WAYLAND_DISPLAY, QT_QPA_PLATFORM)
# and may set:
#   desktop_x_screen=yes|no         whether it runs on a virtual X screen of the test's own
#   program_env=(...)               the program's environment, as env takes it
#   program_protocol_log=yes|no     whether the program's standard error has a Wayland client's
#                                   protocol log (WAYLAND_DEBUG=client): the checks read it
#   title_bar=program|desktop       who draws the title bar
#   desktop_offers_expected=...     with title_bar=desktop: the buttons it offers, of «minimise
#                                   maximise close», in that order (empty: the desktop tells the
#                                   program nothing of them)
#   click_keeps_modal=yes|no        whether a click on the main window beside the contacts message
#                                   leaves the message with the keys (else the message is closed
#                                   while it has them)
#   refused_by_desktop=(...)        the requests (maximize, fullscreen) that the desktop itself
#                                   refuses to a window of fixed size: the program sees none
#   message_most_above=PIXELS       with windows_placed: how far above the screen's centre the
#                                   desktop may set the centre of the contacts message's frame
#   closed_by=...                   what desktop_close does, in words
# and may define the functions below, whose defaults follow.
#
# The checks, in the order they run. A row skips those its desktop cannot run: skip CHECK WHY.
# Where a check needs more of the row than the defaults give, it says so.
desktop_checks=(
    window_as_designed # the window as designed, no argument reaching Qt, an empty white name box
    title_bar          # the title bar that the desktop or the program draws, and its buttons
    windows_placed     # frames where the program places them (desktop_window_frame,
                       # desktop_client_corner, desktop_message_is_dialog)
    roll_by_click      # a click on the die rolls a name
    about_window       # the About window opens above, with the keys, shuts out the die, closes; twice
    contacts_message   # the contacts message the same, and kept above by a click beside it
    fill_message       # the message's maximise and full screen declined (desktop_fill_message)
    held_die_minimised # a die held through a minimise comes back raised (desktop_minimise,
                       # desktop_restore)
    held_die_alt_tab   # a die held through Alt+Tab rolls nothing (desktop_open_other_window,
                       # desktop_close_other_window, desktop_main_window_active)
    fill_screen        # the main window's maximise and full screen declined (desktop_fill_screen)
    snap_to_edge       # a snap to the screen's top edge leaves the window its size (desktop_snap)
    no_offered_frame   # no frame drawn at the size the desktop offered (a protocol log)
    close              # the desktop's close ends the program with 0 (desktop_close)
)
declare -A skipped=()
# skip CHECK WHY: the row's desktop cannot run the check, for that reason.
skip() {
    [[ " ${desktop_checks[*]} " == *" $1 "* ]] || fail "the row skips $1, which is no check"
    skipped[$1]=$2
}
# What a check needs of a row that the row has not defined.
not_defined() { fail "desktops/$desktop.sh runs a check that needs $1: define it, or skip the check"; }

desktop_x_screen=yes
program_env=(-u DISPLAY WAYLAND_DEBUG=client)
program_protocol_log=yes
title_bar=program
desktop_offers_expected=""
click_keeps_modal=yes
refused_by_desktop=()
message_most_above=45
closed_by="the close button"

# desktop_screenshot FILE: the desktop's screen, as a picture.
desktop_screenshot() { x_screenshot "$1"; }
# The desktop's output window on the X screen, for desktop_input_ready.
desktop_output_window() { not_defined desktop_output_window; }
# Ready for input once the program starts: the compositor's seat has the keys while its output
# window has the X focus, which it is given before the program starts, so that the program's
# window is activated when it maps (the pointer's entry alone gives that window the focus only if
# the compositor has mapped it by then). The compositor follows the X pointer by its moves from
# where it entered that window, so the pointer first enters from outside.
desktop_input_ready() {
    output_has_focus() {
        local output
        output=$(desktop_output_window)
        [ -n "$output" ] && xdotool windowfocus "$output" 2>/dev/null &&
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((output))" ]
    }
    poll 10 output_has_focus || fail "the compositor's window did not take the X focus"
    xdotool mousemove 1000 700 sleep 0.2 mousemove 400 500
}
# Once the program's main window shows on the screen: what the row learns of it.
desktop_program_shown() { :; }
# Input: desktop_click X Y, desktop_press X Y and desktop_release (the left button), desktop_key
# KEY, desktop_key_chord MODIFIER KEY (the key pressed while the modifier is held, as a person
# does it).
desktop_click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }
desktop_press() { xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1; }
desktop_release() { xdotool mouseup 1; }
desktop_key() { xdotool key "$1"; }
desktop_key_chord() { xdotool keydown "$1" sleep 0.2 key "$2" sleep 0.2 keyup "$1"; }
# desktop_open_help about|contacts, desktop_close_help about|contacts: a Help window opened, and
# waited for until it has the keys; closed. By default opened from its menu item as a screen
# reader opens it, and closed by Escape.
desktop_open_help() { atspi "$1" --keys || fail "the $1 window"; }
desktop_close_help() { desktop_key Escape; }
# Around the click beside the contacts message (click_keeps_modal=yes): before it, after it, and
# after the Escape that closes the message. Escape goes once the program has had the whole click
# (its release, after any change of the keys the compositor makes on the press), so that it tests
# where the keys are after the click: the protocol log shows the release.
desktop_before_click() { released_before=$(releases); }
desktop_after_click() {
    had_click() { [ "$(releases)" -gt "$released_before" ]; }
    poll 10 had_click || fail "the program did not get the click beside the message"
}
desktop_after_escape() { :; }
# What changes with each click that the program has had: the releases in its protocol log.
program_clicks() { releases; }
# With title_bar=desktop: succeeds once the desktop has taken the bar on itself, and prints the
# buttons it offers (of minimise maximise close).
desktop_decorates() {
    grep -q 'zxdg_toplevel_decoration_v1[@#][0-9]*\.configure(2)' "$TEST_DIR/stderr.log"
}
desktop_offers() { not_defined desktop_offers; }
# Closes the main window: by default the close button of the title bar that the program draws.
desktop_close() {
    local top right
    read -r _ _ top right _ <<<"$(window_edges)"
    desktop_click $((right - button_right_margin - button_size / 2)) $((top + bar_height / 2))
}

# For the checks that need more; until a row defines them, each fails, naming what is missing:
# desktop_window_frame main|about|contacts: "LEFT TOP WIDTH HEIGHT" of the window's frame;
# desktop_client_corner: "X Y", the client area's top-left corner by the window system;
# desktop_message_is_dialog: succeeds when the contacts message is a dialog of the main window;
# desktop_minimise, desktop_restore: the main window minimised and brought back, as a taskbar or a
# key binding asks;
# desktop_open_other_window, desktop_close_other_window: another program's window beside the main
# window, for Alt+Tab to switch to, and gone again; desktop_main_window_active: succeeds while the
# main window has the keys;
# desktop_fill_screen maximize|fullscreen, desktop_fill_message maximize|fullscreen: the request
# made of the main window or the contacts message as a taskbar, a key binding or a script makes
# it, returning once the desktop has handled it;
# desktop_snap: the main window snapped to the screen's top edge, as a key binding does it,
# returning once the desktop has offered it the snapped size;
# desktop_window_states main|message: the window's states, where there is no protocol log to tell
# when the program has left one (_NET_WM_STATE on X11).
for stub in desktop_window_frame desktop_client_corner desktop_message_is_dialog \
    desktop_minimise desktop_restore desktop_open_other_window desktop_close_other_window \
    desktop_main_window_active desktop_fill_screen desktop_fill_message desktop_snap \
    desktop_window_states; do
    eval "$stub() { not_defined $stub; }"
done
