#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on one desktop's window manager or compositor, with real input, in a private D-Bus
# session with the accessibility bus and a runtime folder of this test's own. The same checks on
# every desktop (row_contract.sh lists them); what differs from one desktop to the next (how it
# starts, how input reaches it, how its screen is read, who draws the title bar, how it closes a
# window) is its row, desktops/DESKTOP.sh, to the contract in row_contract.sh. Nothing but a
# Wayland protocol log may reach standard error.
# usage: e2e_desktop.sh PATH_TO_TUMBARIS own|qt DESKTOP  (the title bar that the program draws
# where the desktop leaves it the bar: its own plugin's, or Qt's in a build without the plugin)
set -euo pipefail
program=$(realpath "$1")
program_bar=$2
desktop=$3
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
test_begin --dbus "$0" "$@"
on_failure '[ -s "$TEST_DIR/stderr.log" ] && tail -n 40 "$TEST_DIR/stderr.log" | sed "s/^/  program: /"'

# shellcheck source=atspi_session.sh
. "$here/atspi_session.sh"
# The program's own title bar's sizes, where the program draws it.
title_bar_size() {
    sed -n "s/^inline constexpr int k$1 = \([0-9]*\);$/\1/p" "$here/../../app/wayland/TitleBarMetrics.h"
}
bar_height=$(title_bar_size BarHeight) border=$(title_bar_size Border)
button_size=$(title_bar_size ButtonSize) button_right_margin=$(title_bar_size ButtonRightMargin)
spacing=$(title_bar_size Spacing)
if [ -z "$bar_height" ] || [ -z "$spacing" ]; then
    fail "no title bar sizes in TitleBarMetrics.h"
fi

# shellcheck source=row_contract.sh
. "$here/row_contract.sh"
[ -f "$here/desktops/$desktop.sh" ] || fail "no such desktop: $desktop"
# shellcheck source=/dev/null # each row is checked on its own
. "$here/desktops/$desktop.sh"
# The releases of the left button in the program's protocol log.
releases() { grep -c 'wl_pointer[@#][0-9]*\.button([0-9]*, [0-9]*, 272, 0)' "$TEST_DIR/stderr.log" || true; }

# ---- What the checks read off the screen ----
shot=$TEST_DIR/screen.png
# The desktop's screen when a wait ran out, in the working folder that a failure keeps as
# evidence, and where.
keep_screen() { desktop_screenshot "$shot" && echo " (screen kept in $(evidence_dir)/screen.png)"; }
# The client area on a new screenshot: "WIDTH HEIGHT X Y" of the one silver block, whose
# bottom-right corner is the client area's; fails until the desktop shows it whole.
client_area_shown() {
    desktop_screenshot "$shot" || return 1
    local area w h
    area=$(client_area "$shot") || return 1
    read -r w h _ <<<"$area"
    [ "$w" -ge "$CLIENT_WIDTH" ] && [ "$h" -ge "$CLIENT_HEIGHT" ] && echo "$area"
}
# The client area's top-left corner on the screen, from its "WIDTH HEIGHT X Y": "LEFT TOP".
client_corner_of() {
    local w h x y
    read -r w h x y <<<"$1"
    echo "$((x + w - CLIENT_WIDTH)) $((y + h - CLIENT_HEIGHT))"
}
# The window's edges on a new screenshot: "LEFT CLIENT_TOP TOP RIGHT WIDTH HEIGHT", the client
# area's corner; the first row above it that is no longer the desktop's dark background; the edge
# of the program's own frame, right of the client area; and the size of the silver block, which
# grows where the window does.
window_edges() {
    local area w h left client_top top
    area=$(client_area_shown) || return 1
    read -r w h _ <<<"$area"
    read -r left client_top <<<"$(client_corner_of "$area")"
    top=$(convert "$shot" -crop "1x$client_top+$((left + 100))+0" +repage -colorspace Gray \
        -depth 8 txt:- | awk -F'[,:]' '/  #[0-7]/ { last = $2 } END { print last + 1 }')
    echo "$left $client_top $top $((left + CLIENT_WIDTH + border)) $w $h"
}
# The darkest red, green and blue in a part of the last screenshot: "R,G,B".
minima_on_shot() {
    convert "$shot" -crop "$1" +repage \
        -format '%[fx:round(255*minima.r)],%[fx:round(255*minima.g)],%[fx:round(255*minima.b)]' info:
}
pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
# A control on a new screenshot, as a digest that changes with what it shows.
crop_digest() {
    desktop_screenshot "$shot" &&
        convert "$shot" -crop "$(ui_crop "$1" "$left" "$client_top")" +repage -format '%#' info:
}
# The name box on a new screenshot: white, with a name inked into it.
name_on_screenshot() { desktop_screenshot "$shot" && name_inked "$shot"; }
die_shows() { desktop_screenshot "$shot" && [ "$(die_state "$shot" "$left" "$client_top")" = "$1" ]; }
# The program's own close button, on a new screenshot: the darkest red in it.
close_ink() {
    desktop_screenshot "$shot" && convert "$shot" -crop \
        "${button_size}x$button_size+$((right - button_right_margin - button_size))+$((top + (bar_height - button_size) / 2))" \
        +repage -format '%[fx:round(255*minima.r)]' info:
}

# ---- What the checks read from the protocol log ----
# The main window's designed size as it asked for it ("WIDTH,HEIGHT": the first window's fixed
# size).
designed_size() {
    grep -o 'set_max_size([0-9]*, [0-9]*)' "$TEST_DIR/stderr.log" | head -n 1 | tr -dc '0-9,'
}
# toplevel main|message: the xdg_toplevel of the main window (the program's first) or of the
# contacts message (its last).
toplevel() {
    grep -o 'get_toplevel(new id xdg_toplevel[@#][0-9]*' "$TEST_DIR/stderr.log" |
        if [ "$1" = main ]; then head -n 1; else tail -n 1; fi | grep -o '[0-9]*$'
}
# asked_to_leave maximize|fullscreen TOPLEVEL: how often the program has asked to leave the state.
asked_to_leave() {
    grep -Ec "xdg_toplevel[@#]$2\.unset_${1/maximize/maximized}\(\)" "$TEST_DIR/stderr.log" || true
}
# The widest buffer that the program has made for its windows: a window that took a maximised or
# full-screen size, even for one frame, made a wider one.
widest_buffer() {
    grep -o 'create_buffer(new id wl_buffer[@#][0-9]*, [0-9]*, [0-9]*' "$TEST_DIR/stderr.log" |
        awk -F', ' '$3 > widest { widest = $3 } END { print widest + 0 }'
}

# ---- The checks ----
# The window's place, read once the window shows and again where a check moves it.
left="" client_top="" top="" right=""
locate_window() {
    local edges
    edges=$(poll_value 30 window_edges) || fail "the main window is not on the screen$(keep_screen)"
    read -r left client_top top right _ <<<"$edges"
}

check_window_as_designed() {
    # No arguments reach Qt: these would mirror the window and paint it over if they did.
    echo '* { background: rgb(0, 255, 0); }' >"$TEST_DIR/green.qss"
    spawn env "${program_env[@]}" "$program" -reverse -stylesheet "$TEST_DIR/green.qss" \
        2>"$TEST_DIR/stderr.log"
    app=$!
    locate_window
    desktop_program_shown
    # The name box is empty and white, every pixel of it (the style sheet's green would show there
    # and in the gender group); -reverse would move «Справка» from the menu bar's left end to its
    # right.
    white_box() {
        client_area_shown >/dev/null &&
            [ "$(minima_on_shot "$(ui_crop nameDisplay "$left" "$client_top")")" = "255,255,255" ]
    }
    poll 10 white_box ||
        fail "the name box is not empty and white at start: $(minima_on_shot "$(ui_crop nameDisplay "$left" "$client_top")")"
    local group_x group_y
    read -r group_x group_y _ <<<"$(ui_rect genderBox)"
    [ "$(minima_on_shot "1x1+$((left + group_x + 2))+$((client_top + group_y + 2))")" != "0,255,0" ] ||
        fail "the style sheet given as an argument painted the window"
    [ "$(dark_pixels "$shot" "80x10+$left+$((client_top - 15))")" -gt 10 ] ||
        fail "«Справка» is not at the menu bar's left end (-reverse?)$(keep_screen)"
}

check_title_bar() {
    if [ "$title_bar" = desktop ]; then
        poll 10 desktop_decorates || fail "the desktop did not take the title bar on itself"
        [ -n "$desktop_offers_expected" ] || return 0
        local offers
        offers=$(poll_value 20 desktop_offers) || fail "the desktop's title bar offers nothing: $offers"
        [ "$offers" = "$desktop_offers_expected" ] ||
            fail "the desktop's title bar offers «$offers», not «$desktop_offers_expected»"
        return
    fi
    # The program's own title bar above the menu bar: a close button, and nothing where Qt's own
    # bar has maximise and minimise, left of it. A build without the plugin has Qt's bar, with all
    # three. The bar may come a frame after the client area (a slow build beside other tests), so
    # the close button is waited for.
    close_button() {
        local edges top right
        edges=$(window_edges) || return 1
        read -r _ _ top right _ <<<"$edges"
        [ "$(dark_pixels "$shot" "${button_size}x$button_size+$((right - button_right_margin - button_size))+$((top + (bar_height - button_size) / 2))")" -gt 10 ] &&
            echo "$edges"
    }
    local edges more_buttons
    edges=$(poll_value 60 close_button) || fail "no close button$(keep_screen)"
    read -r left client_top top right _ <<<"$edges"
    more_buttons=$(dark_pixels "$shot" "$((button_size * 2 + spacing))x$button_size+$((right - button_right_margin - button_size * 3 - spacing * 2))+$((top + (bar_height - button_size) / 2))")
    if [ "$program_bar" = own ]; then
        [ "$more_buttons" -eq 0 ] || fail "the title bar shows more buttons than the close button"
    else
        [ "$more_buttons" -gt 10 ] || fail "Qt's title bar shows no minimise and maximise buttons"
    fi
}
own_bar() { [ "$title_bar" = program ] && [ "$program_bar" = own ]; }

# A window's frame is where its form places it.
framed_as_designed() {
    local want_x want_y frame_x frame_y
    read -r want_x want_y _ <<<"$(ui_rect "$2" "$2")"
    read -r frame_x frame_y _ <<<"$(desktop_window_frame "$1")"
    [ "$frame_x $frame_y" = "$want_x $want_y" ] || { echo "at $frame_x,$frame_y"; return 1; }
}
main_window_placed() {
    local where
    # The desktop may state the frame's extents a moment after the window shows.
    where=$(poll_value 10 framed_as_designed main MainWindow) ||
        fail "the main window's frame is $where, not where it is designed"
    [ "$(desktop_client_corner)" = "$left $client_top" ] ||
        fail "the client area is at $(desktop_client_corner), the screen shows it at $left,$client_top"
}
check_windows_placed() {
    main_window_placed
    local where frame_x frame_y frame_width frame_height centre_x centre_y left_of above
    desktop_open_help about
    where=$(poll_value 10 framed_as_designed about AboutWindow) ||
        fail "the About window's frame is $where, not where it is designed"
    desktop_close_help about
    atspi about-closed || fail "the About window did not close"
    # Qt centres a parentless dialog on the screen, by its size without the frame, less an allowance
    # for the frame of up to 10 pixels across and some way down: the frame's centre stands that far
    # left of and above the screen's at most.
    desktop_open_help contacts
    desktop_message_is_dialog || fail "the contacts message is no dialog of the main window"
    local frame
    frame=$(poll_value 10 desktop_window_frame contacts) || fail "the contacts message has no frame"
    read -r frame_x frame_y frame_width frame_height <<<"$frame"
    centre_x=$((frame_x + frame_width / 2)) centre_y=$((frame_y + frame_height / 2))
    left_of=$((512 - centre_x)) above=$((384 - centre_y))
    if [ "$left_of" -lt -1 ] || [ "$left_of" -gt 10 ] || [ "$above" -lt 0 ] ||
        [ "$above" -gt "$message_most_above" ]; then
        fail "the contacts message's frame is centred at $centre_x,$centre_y, not in the middle of the screen"
    fi
    desktop_close_help contacts
    atspi contacts-closed || fail "the contacts message did not close"
}

check_roll_by_click() {
    # shellcheck disable=SC2046
    desktop_click $(ui_point die "$left" "$client_top")
    local why
    why=$(poll_value 20 name_on_screenshot) ||
        fail "a click on the die put no name into the name box ($why)$(keep_screen)"
}
# roll_by_click X Y: a click on the die rolls, the name box changes (rolls in testlib.sh).
name_box_digest() { crop_digest nameDisplay; }
roll_by_click() { rolls name_box_digest program_clicks desktop_click "$@"; }

check_about_window() {
    for _ in 1 2; do
        desktop_open_help about
        desktop_close_help about
        atspi about-closed || fail "the About window did not close"
        running "$app" || fail "closing the About window ended the program"
    done
}

# Four points of the frame, near the corners of the area below the menu bar, as they look with no
# other window about. The desktop places the contacts message where it likes; it cannot cover the
# top and the bottom of the main window at once. free_point prints one that the message leaves in
# sight.
frame_points() {
    local top_row=$((client_top + 5)) bottom_row=$((client_top + CLIENT_HEIGHT - 5))
    printf '%s\n' "$((left + 10)) $bottom_row" "$((left + CLIENT_WIDTH - 10)) $bottom_row" \
        "$((left + 10)) $top_row" "$((left + CLIENT_WIDTH - 10)) $top_row"
}
frame_pixels() {
    local x y
    while read -r x y; do
        echo "$x $y $(pixel "$x" "$y")"
    done < <(frame_points)
}
free_point() {
    desktop_screenshot "$shot" || return 1
    local x y before
    while read -r x y before; do
        [ "$(pixel "$x" "$y")" = "$before" ] && { echo "$x $y"; return 0; }
    done <<<"$1"
    return 1
}
check_contacts_message() {
    desktop_screenshot "$shot" || fail "no screenshot"
    local alone click_at
    alone=$(frame_pixels)
    # The main window's title bar says that the window is no longer the active one as soon as the
    # message takes the keys: its close button is drawn grey, and dark again once the message is
    # gone. (Qt's own bar and the desktops' bars are left to them.)
    desktop_open_help contacts
    if own_bar; then
        poll 20 eval '[ "$(close_ink)" -gt 128 ]' ||
            fail "the main window's title bar stays drawn active under the contacts message$(keep_screen)"
    fi
    # Every window has been drawn by now: the widest buffer is the widest that a window of the
    # program may make.
    [ "$program_protocol_log" = no ] || widest_before=$(widest_buffer)
    # The message has a fixed size too: a maximise and a full screen asked of it leave it as it was.
    run_check fill_message
    # The message is a dialog of the main window: a click on the main window beside it leaves it
    # above and with the keys, so that Escape still closes it. Where the desktop gives the keys to
    # whichever window is clicked, the message is closed while it has them.
    if [ "$click_keeps_modal" = yes ]; then
        # The message box may show at a first size and take its own a moment later (seen on KWin on
        # a busy machine: 150 pixels high, then 114), so the free point is looked for until it
        # settles.
        click_at=$(poll_value 10 free_point "$alone") ||
            fail "the contacts message covers every point of the main window to click"
        desktop_before_click
        # shellcheck disable=SC2086
        desktop_click $click_at
        desktop_after_click
    fi
    desktop_close_help contacts
    atspi contacts-closed || fail "the contacts message did not close"
    running "$app" || fail "closing the contacts message ended the program"
    [ "$click_keeps_modal" = no ] || desktop_after_escape
    if own_bar; then
        poll 20 eval '[ "$(close_ink)" -lt 64 ]' ||
            fail "the main window's title bar stays grey once the contacts message is gone$(keep_screen)"
    fi
}

# declined REQUEST main|message: waits until the program has declined the request for the window
# (its protocol log asks to leave the state, or the window system shows it left), unless the
# desktop refuses it itself. "before" is how often it had asked before the request.
left_state() {
    if [ "$program_protocol_log" = yes ]; then
        [ "$(asked_to_leave "$1" "$(toplevel "$2")")" -gt "$3" ]
    else
        if desktop_window_states "$2" | grep -Eq "_NET_WM_STATE_(FULLSCREEN|MAXIMIZED)"; then
            return 1
        fi
    fi
}
asked_before() {
    [ "$program_protocol_log" = no ] || asked_to_leave "$1" "$(toplevel "$2")"
}
refused() { [[ " ${refused_by_desktop[*]} " == *" $1 "* ]]; }
# ask_to_fill REQUEST main|message: the request made of the window, and declined by the program.
ask_to_fill() {
    local before name=${2/message/contacts message}
    before=$(asked_before "$1" "$2")
    if [ "$2" = main ]; then desktop_fill_screen "$1"; else desktop_fill_message "$1"; fi
    refused "$1" && return
    poll 20 left_state "$1" "$2" "$before" || fail "the ${name/main/main window} did not decline the $1 request"
}

check_fill_message() {
    local request before
    for request in maximize fullscreen; do
        [ "$program_protocol_log" = yes ] || before=$(desktop_window_frame contacts)
        ask_to_fill "$request" message
        if [ "$program_protocol_log" = no ]; then
            poll 10 eval '[ "$(desktop_window_frame contacts)" = "$before" ]' ||
                fail "after $request the contacts message's frame is $(desktop_window_frame contacts), not $before"
        fi
    done
}

check_held_die_minimised() {
    # The die held down while the window is minimised: the release goes nowhere the program hears
    # of. Back on screen, the die is raised again, and the next click goes where it is aimed (on
    # the gender choice, not on the die: the name stays).
    # shellcheck disable=SC2046
    desktop_press $(ui_point die "$left" "$client_top")
    poll 10 die_shows pressed || fail "the die did not show pressed while held"
    desktop_minimise
    desktop_release
    desktop_restore
    poll 10 die_shows raised || fail "the die stayed pressed after the window came back"
    local name_before gender_before
    name_before=$(crop_digest nameDisplay)
    gender_before=$(crop_digest genderBox)
    # shellcheck disable=SC2046
    desktop_click $(ui_point femaleButton "$left" "$client_top")
    gender_changed() { [ "$(crop_digest genderBox)" != "$gender_before" ]; }
    poll 10 gender_changed ||
        fail "a click on «женское» did not reach it"
    [ "$(crop_digest nameDisplay)" = "$name_before" ] || fail "a click on «женское» rolled a name"
}

check_held_die_alt_tab() {
    # The die held down while Alt+Tab takes the keys to another program's window: the press ends
    # there, and the release, wherever it goes, rolls nothing. Back by Alt+Tab, the die is raised,
    # the name as it was, and the next click rolls.
    desktop_open_other_window
    local name_before
    name_before=$(crop_digest nameDisplay)
    # shellcheck disable=SC2046
    desktop_press $(ui_point die "$left" "$client_top")
    poll 10 die_shows pressed || fail "the die did not show pressed while held"
    desktop_key_chord alt Tab
    poll 10 eval '! desktop_main_window_active' || fail "Alt+Tab left the keys with the main window"
    desktop_release
    desktop_key_chord alt Tab
    poll 10 desktop_main_window_active || fail "Alt+Tab did not bring the main window back"
    poll 10 die_shows raised || fail "the die stayed pressed after Alt+Tab"
    [ "$(crop_digest nameDisplay)" = "$name_before" ] || fail "the die held through Alt+Tab rolled"
    # shellcheck disable=SC2046
    roll_by_click $(ui_point die "$left" "$client_top")
    desktop_close_other_window
}

# The main window's edges once it stands alone on the screen (a desktop may show a closed Help
# window's last frame for a moment).
main_window_alone() {
    local edges w h
    edges=$(window_edges) || return 1
    read -r _ _ _ _ w h <<<"$edges"
    [ "$w $h" = "$CLIENT_WIDTH $CLIENT_HEIGHT" ] && echo "$edges"
}

check_fill_screen() {
    # Maximised, then filling the screen, as a key binding, a script or the taskbar asks: the
    # window stays where and as it was, under its title bar, and draws on: a new name shows (a
    # frame that the desktop refused would have ended the program).
    local before request
    before=$(poll_value 10 main_window_alone) ||
        fail "the main window is not alone on the screen$(keep_screen)"
    for request in maximize fullscreen; do
        ask_to_fill "$request" main
        as_before() { [ "$(window_edges)" = "$before" ]; }
        poll 20 as_before ||
            fail "after $request the window's edges are $(window_edges), not as before" \
                "($before)$(keep_screen)"
        [ -n "${skipped[windows_placed]:-}" ] || main_window_placed
        # shellcheck disable=SC2046
        roll_by_click $(ui_point die "$left" "$client_top")
    done
}

check_snap_to_edge() {
    # Snapped to the top edge, the window keeps its size wherever the desktop puts it, and draws
    # on there (no_offered_frame checks that no frame took the offered size).
    desktop_snap
    # Wherever the desktop moves it to, the window is its own size there on two looks in a row
    # (each look is a check of its own: the last one is kept in a file).
    local edges
    : >"$TEST_DIR/last-edges"
    settled() {
        local now
        now=$(main_window_alone) || return 1
        [ "$now" = "$(cat "$TEST_DIR/last-edges")" ] && echo "$now" && return
        echo "$now" >"$TEST_DIR/last-edges"
        return 1
    }
    edges=$(poll_value 20 settled) ||
        fail "after a snap to the top edge the window is not its own size$(keep_screen)"
    read -r left client_top top right _ <<<"$edges"
    # shellcheck disable=SC2046
    roll_by_click $(ui_point die "$left" "$client_top")
}

check_no_offered_frame() {
    # Declined before it was drawn: no window took the offered size for a frame.
    [ "$(widest_buffer)" -le "$widest_before" ] ||
        fail "a window was drawn $(widest_buffer) pixels wide when the desktop offered another size" \
            "(at most $widest_before before)"
}

check_close() {
    desktop_close
    expect_exit "$app" 20 "$closed_by"
    # Qt's Wayland plugin prints nothing by design here; anything on standard error but the
    # protocol log, where one is asked for, is news.
    expect_silence "$TEST_DIR/stderr.log" '^\[ *[0-9.]*\]'
}

# run_check CHECK: the check, unless the row skips it.
checked=() skips=()
run_check() {
    if [ -n "${skipped[$1]:-}" ]; then
        skips+=("$1 (${skipped[$1]})")
        return
    fi
    "check_$1"
    checked+=("$1")
}

accessibility_on
[ "$desktop_x_screen" = no ] || start_xvfb 1024x768x24
desktop_start
desktop_input_ready
for check in "${desktop_checks[@]}"; do
    # The message's requests run inside the contacts message's check, while it shows.
    [ "$check" = fill_message ] || run_check "$check"
done
summary=$(printf '%s, ' "${checked[@]}")
echo "on $desktop: ${summary%, }"
if [ "${#skips[@]}" -gt 0 ]; then
    summary=$(printf '%s; ' "${skips[@]}")
    echo "skipped: ${summary%; }"
fi
