#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a native Wayland client on a real compositor, in a private D-Bus session with the
# accessibility bus, and a runtime folder of this test's own. With Weston, first on its headless
# backend: checks what the program tells the compositor (application id, title, a fixed size),
# rolls a male and a female name and opens the modal About window as a screen reader would, and
# reads the name box off Weston's own screenshot. Then, with a seat, on a compositor whose output
# is a window on a virtual X screen, driven by xdotool (Weston's X11 backend, GNOME's mutter or
# KDE's KWin, nested): the title bar, a click on the die, the Help windows, the title bar's
# activation, and closing, which ends the program with exit code 0. KWin draws the title bar
# itself; there, and for the program as an X11 client of mutter's Xwayland (mutter-xwayland), a
# maximise and a full-screen request leave the window as it was. Standard error stays empty
# throughout.
# What differs from one compositor to the next is described in desktops/COMPOSITOR.sh.
# usage: e2e_wayland.sh PATH_TO_TUMBARIS own|qt [weston|mutter|mutter-xwayland|kwin]  (the title
# bar: the program's own plugin, or a build without it, where Qt's title bar is drawn; the
# compositor, Weston by default)
set -euo pipefail
program=$(realpath "$1")
title_bar=${2:-own}
compositor=${3:-weston}
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
test_begin --dbus "$0" "$@"
on_failure '[ -s "$TEST_DIR/stderr.log" ] && tail -n 40 "$TEST_DIR/stderr.log" | sed "s/^/  program: /"'

# A plain background and no panel, so that the window is the only silver on the screenshot.
printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff203040\npanel-position=none\n' \
    >"$TEST_DIR/weston.ini"
# start_weston BACKEND SOCKET: a Weston of this test's own, with its screenshooter (--debug).
start_weston() {
    spawn weston weston --backend="$1" --use-pixman --width=800 --height=600 --debug \
        --socket="$2" --config="$TEST_DIR/weston.ini" --log="$TEST_DIR/weston-$2.log" 2>/dev/null
    poll 10 test -S "$XDG_RUNTIME_DIR/$2" || fail "weston ($1) did not start"
    export WAYLAND_DISPLAY=$2
}
atspi() { /usr/bin/python3 "$here/atspi_wayland.py" "$1" "$here/../../names/SyllableTables.h" "${@:2}"; }
# Weston's own screenshot ($shot).
weston_screenshot() {
    rm -f "$TEST_DIR"/wayland-screenshot-*.png
    (cd "$TEST_DIR" && weston-screenshooter) || return 1
    shot=$(ls "$TEST_DIR"/wayland-screenshot-*.png)
}

# What a compositor does unless its file in desktops/ says otherwise. Its screen ($shot) is the X
# screen, on which its output is a window.
desktop_screenshot() {
    shot=$TEST_DIR/screen.png
    import -window root "$shot" 2>/dev/null
}
# Escape goes once the program has had the whole click beside the contacts message (its release,
# after any change of the keys the compositor makes on the press), so that it tests where the keys
# are after the click: a Wayland client's protocol log shows the release.
releases() { grep -c 'wl_pointer[@#][0-9]*\.button([0-9]*, [0-9]*, 272, 0)' "$TEST_DIR/stderr.log" || true; }
desktop_before_click() { released_before=$(releases); }
desktop_after_click() {
    had_click() { [ "$(releases)" -gt "$released_before" ]; }
    poll 10 had_click || fail "the program did not get the click beside the message"
}
desktop_after_escape() { :; }
# Closed by the close button of the title bar that the program draws (its own, or Qt's).
desktop_close() {
    xdotool mousemove $((right - 8 - 9)) $((top + 15)) sleep 0.2 click 1
    closed_by="the close button"
}
[ -f "$here/desktops/$compositor.sh" ] || fail "no such compositor: $compositor"
. "$here/desktops/$compositor.sh"
# The compositor's screen when a wait ran out, in the working folder that a failure keeps as
# evidence, and where.
keep_screen() {
    desktop_screenshot && echo " (screen kept in $(evidence_dir)/$(basename "$shot"))"
}
# The client area on the screen: the one silver block, its bottom-right corner at the client
# area's (sets w, h, x, y). Taken again until the compositor has shown the newest frame.
client_area() {
    desktop_screenshot || return 1
    read -r w h x y <<<"$(convert "$shot" -fill black +opaque 'rgb(192,192,192)' \
        -fill white -opaque 'rgb(192,192,192)' -format '%@' info: 2>/dev/null | tr 'x+' '  ')"
    [ "${w:-0}" -ge "$CLIENT_WIDTH" ] && [ "${h:-0}" -ge "$CLIENT_HEIGHT" ]
}
# Dark pixels in a part of the screenshot: dark_on_shot WxH+X+Y
dark_on_shot() {
    convert "$shot" -crop "$1" +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:round(mean*w*h)]' info:
}
# The client area's top-left corner on the screenshot, after client_area: "LEFT TOP".
client_origin() { echo "$((x + w - CLIENT_WIDTH)) $((y + h - CLIENT_HEIGHT))"; }
# The name box on the screenshot: white, with a name inked into it.
name_on_screenshot() {
    client_area || return 1
    local box
    # shellcheck disable=SC2046
    box=$(ui_crop nameDisplay $(client_origin))
    ink=$(dark_on_shot "$box")
    paper=$(convert "$shot" -crop "$box" +repage -fill black +opaque white -fill white \
        -opaque white -format '%[fx:round(mean*w*h)]' info:)
    [ "$ink" -gt 40 ] && [ "$paper" -gt 6000 ]
}
# Qt's Wayland plugin prints nothing by design here; anything on standard error but the protocol
# log, where one is asked for, is news.
no_news() { expect_silence "$1" '^\[ *[0-9.]*\]'; }

# The accessibility bus is up before the program starts, as on a desktop: were it started on demand
# beside the program, Qt could see its owner appear while still looking the name up, and warn.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ "${desktop_headless:-no}" = yes ]; then
    start_weston headless-backend.so tumbaris-test
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland

    # What the program asks of the compositor, from the protocol itself (libwayland names an object
    # interface@id before 1.23, interface#id since).
    WAYLAND_DEBUG=client spawn probe "$program" 2>"$TEST_DIR/protocol.log"
    # The window's first frame is committed once its size limits are settled.
    last_request() { grep -o "$1([0-9]*, [0-9]*)" "$TEST_DIR/protocol.log" | tail -n 1 | tr -dc '0-9,'; }
    committed() { grep -q 'wl_surface[@#][0-9]*\.commit()' "$TEST_DIR/protocol.log" && grep -q 'set_max_size' "$TEST_DIR/protocol.log"; }
    fixed_size() {
        min=$(last_request set_min_size)
        max=$(last_request set_max_size)
        [ -n "$min" ] && [ "$min" = "$max" ]
    }
    protocol_tail() { tail -n 20 "$TEST_DIR/protocol.log" | sed 's/^/  protocol: /' >&2; }
    poll 30 committed || { protocol_tail; fail "the program set up no window"; }
    poll 10 fixed_size || fail "not a fixed size: minimum ${min:-none}, maximum ${max:-none}"
    kill "$probe"
    wait "$probe" 2>/dev/null || true
    grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("org\.tumbaris\.Tumbaris")' "$TEST_DIR/protocol.log" ||
        fail "the application id is not org.tumbaris.Tumbaris"
    grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Тумбарис")' "$TEST_DIR/protocol.log" || fail "title"

    spawn app "$program" 2>"$TEST_DIR/stderr.log"
    atspi roll

    poll 20 name_on_screenshot ||
        fail "no name on white in the name box (${ink:-no} dark, ${paper:-no} white pixels)"

    atspi about
    running "$app" || fail "the program ended"
    no_news "$TEST_DIR/stderr.log"
    echo "on Weston: application id, title, fixed size, rolls, the modal About window, the name box"
    kill "$app" "$weston"
    wait "$app" "$weston" 2>/dev/null || true
fi

# With a seat: the compositor's output is a window on a larger X screen. Its seat has the keys
# while that window has the X focus, which it is given before the program starts, so that the
# program's window is activated when it maps (the pointer's entry alone gives that window the focus
# only if the compositor has mapped it by then). The compositor follows the X pointer by the
# pointer's moves from where it entered that window, so the pointer first enters from outside.
start_xvfb 1024x768x24
# The protocol log of a Wayland client shows what it has received (standard error holds nothing
# else); an X11 client runs without it.
program_env=(WAYLAND_DEBUG=client)
desktop_start
output_has_focus() {
    local output
    output=$(desktop_output_window)
    [ -n "$output" ] && xdotool windowfocus "$output" 2>/dev/null &&
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((output))" ]
}
poll 10 output_has_focus || fail "the compositor's window did not take the X focus"
xdotool mousemove 1000 700 sleep 0.2 mousemove 400 500
spawn app env -u DISPLAY "${program_env[@]}" "$program" 2>"$TEST_DIR/stderr.log"

# The main window's title bar. The window's top is the first row above the client area that is no
# longer the compositor's dark background (sets left, top and right, the edge of the frame).
poll 30 client_area || fail "the main window is not on the screen with a seat"
window_edges() {
    client_area || return 1
    read -r left client_top <<<"$(client_origin)"
    top=$(convert "$shot" -crop "1x$client_top+$((left + 100))+0" +repage -colorspace Gray \
        -depth 8 txt:- | awk -F'[,:]' '/  #[0-7]/ { last = $2 } END { print last + 1 }')
    right=$((left + CLIENT_WIDTH + 3))
}
# The program's own title bar, where the compositor leaves the bar to the program: 30 pixels high
# above the menu bar, a close button 8 pixels in from the right edge of a 3-pixel border, and
# nothing where Qt's own bar has maximise and minimise (18-pixel buttons 5 apart, left of the
# close button). A build without the plugin has Qt's bar, with all three. The bar may come a frame
# after the client area (a slow build beside other tests), so the close button is waited for.
own_bar=no
program_title_bar() {
    close_button() {
        window_edges || return 1
        [ "$(dark_on_shot "18x18+$((right - 8 - 18))+$((top + 6))")" -gt 10 ]
    }
    poll 60 close_button || fail "no close button$(keep_screen)"
    more_buttons=$(dark_on_shot "41x18+$((right - 8 - 18 * 3 - 5 * 2))+$((top + 6))")
    if [ "$title_bar" = own ]; then
        [ "$more_buttons" -eq 0 ] || fail "the title bar shows more buttons than the close button"
        own_bar=yes
    else
        [ "$more_buttons" -gt 10 ] || fail "Qt's title bar shows no minimise and maximise buttons"
    fi
}
desktop_title_bar
window_edges

# A click on the die rolls a name into the empty name box.
# shellcheck disable=SC2046
xdotool mousemove $(ui_point die $(client_origin)) sleep 0.2 click 1
poll 20 name_on_screenshot ||
    fail "a click on the die put no name into the name box$(keep_screen)"

# Four points of the frame, near the corners of the area below the menu bar, as they look with no
# other window about. The compositor places the contacts message where it likes; it cannot cover
# the top and the bottom of the main window at once.
top_row=$((y + h - CLIENT_HEIGHT + 5)) bottom_row=$((y + h - 5))
points=("$((left + 10)) $bottom_row" "$((left + CLIENT_WIDTH - 10)) $bottom_row"
    "$((left + 10)) $top_row" "$((left + CLIENT_WIDTH - 10)) $top_row")
pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
desktop_screenshot || fail "no screenshot"
frame_pixels=()
for point in "${points[@]}"; do
    # shellcheck disable=SC2086
    frame_pixels+=("$(pixel $point)")
done

for _ in 1 2; do # the About window shows again after it was closed
    atspi about --keys
    xdotool key Escape
    atspi about-closed
done

# The contacts message is a dialog of the main window: a click on the main window beside it
# leaves it above and with the keys, so that Escape still closes it. The click goes to a point of
# the frame that the message leaves in sight.
atspi contacts --keys
# The main window's title bar says that the window is no longer the active one, as soon as the
# message takes the keys: its close button is drawn grey, and dark again once the message is gone.
# (Qt's own bar and KWin's are left to them.) The compositor places the message beside the close
# button.
close_ink() {
    desktop_screenshot && convert "$shot" -crop "18x18+$((right - 8 - 18))+$((top + 6))" +repage \
        -format '%[fx:round(255*minima.r)]' info:
}
bar_inactive() { [ "$(close_ink)" -gt 128 ]; }
bar_active() { [ "$(close_ink)" -lt 64 ]; }
if [ "$own_bar" = yes ]; then
    poll 20 bar_inactive ||
        fail "the main window's title bar stays drawn active under the contacts message$(keep_screen)"
fi
free_point() {
    desktop_screenshot || return 1
    for i in "${!points[@]}"; do
        # shellcheck disable=SC2086
        if [ "$(pixel ${points[$i]})" = "${frame_pixels[$i]}" ]; then
            click_at=${points[$i]}
            return 0
        fi
    done
    return 1
}
# Where the compositor gives the keys to whichever window is clicked, the message is closed while
# it has them.
if [ "$desktop_click_keeps_modal" = yes ]; then
    click_at=""
    free_point || fail "the contacts message covers every point of the main window to click"
    desktop_before_click
    # shellcheck disable=SC2086
    xdotool mousemove $click_at sleep 0.2 click 1
    desktop_after_click
fi
xdotool key Escape
atspi contacts-closed
[ "$desktop_click_keeps_modal" = no ] || desktop_after_escape
if [ "$own_bar" = yes ]; then
    poll 20 bar_active ||
        fail "the main window's title bar stays grey once the contacts message is gone$(keep_screen)"
fi

if declare -F desktop_fill_screen >/dev/null; then
    # Maximised and filling the screen, as a key binding, a script or the taskbar asks: the window
    # stays where and as it was, under its title bar.
    window_edges
    before="$w $h $x $y $top"
    desktop_fill_screen
    as_before() { window_edges && [ "$w $h $x $y $top" = "$before" ]; }
    poll 20 as_before ||
        fail "after a maximise and a full screen the window is ${w}x$h+$x+$y, title bar at $top," \
            "not as before ($before)$(keep_screen)"
fi
desktop_close
expect_exit "$app" 20 "$closed_by"
no_news "$TEST_DIR/stderr.log"
echo "on $compositor with a seat: the title bar, a roll by a click, the About window closed and" \
    "shown again, the contacts message kept above the main window, $closed_by ending the program" \
    "with 0"
