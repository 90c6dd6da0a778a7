#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a native Wayland client on a real compositor, in a private D-Bus session with the
# accessibility bus, and a runtime folder of this test's own. With Weston, first on its headless
# backend: checks what the program tells the compositor (application id, title, a fixed size),
# rolls a male and a female name and opens the modal About window as a screen reader would, and
# reads the name box off Weston's own screenshot. Then, with a seat, on a compositor whose output
# is a window on a virtual X screen, driven by xdotool (Weston's X11 backend, or GNOME's mutter
# nested): the title bar, the Help windows, the title bar's activation, and the close button,
# which ends the program with exit code 0. Standard error stays empty throughout.
# usage: e2e_wayland.sh PATH_TO_TUMBARIS own|qt [weston|mutter]  (the title bar: the program's own
# plugin, or a build without it, where Qt's title bar is drawn; the compositor, Weston by default)
set -euo pipefail
program=$(realpath "$1")
title_bar=${2:-own}
compositor=${3:-weston}
here=$(dirname "$(realpath "$0")")
. "$here/xvfb.sh"
in_dbus_session "$0" "$@"
work=$(mktemp -d)
server="" # the compositor
app=""
trap end_test EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/stderr.log" ] && sed 's/^/  program: /' "$work/stderr.log" >&2
    exit 1
}

# A plain background and no panel, so that the window is the only silver on the screenshot.
printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff203040\npanel-position=none\n' \
    >"$work/weston.ini"
# start_weston BACKEND SOCKET: a Weston of this test's own, with its screenshooter (--debug).
start_weston() {
    weston --backend="$1" --use-pixman --width=800 --height=600 --debug --socket="$2" \
        --config="$work/weston.ini" --log="$work/weston-$2.log" 2>/dev/null &
    server=$!
    poll 10 test -S "$XDG_RUNTIME_DIR/$2" || fail "weston ($1) did not start"
    export WAYLAND_DISPLAY=$2
}
atspi() { /usr/bin/python3 "$here/atspi_wayland.py" "$1" "$here/../names/SyllableTables.h"; }

# Weston's own screenshot ($shot), and on it the client area: the one silver block on the screen,
# its bottom-right corner at the client area's (sets w, h, x, y). Taken again until the
# compositor has shown the newest frame.
screenshot() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter) || return 1
    shot=$(ls "$work"/wayland-screenshot-*.png)
}
# The screen when a wait ran out, kept in the test's working folder (the build folder), and where.
keep_screen() {
    screenshot && cp "$shot" "$PWD/e2e_wayland-$1.png" && echo " (screen kept in $PWD/e2e_wayland-$1.png)"
}
client_area() {
    screenshot || return 1
    read -r w h x y <<<"$(convert "$shot" -fill black +opaque 'rgb(192,192,192)' \
        -fill white -opaque 'rgb(192,192,192)' -format '%@' info: 2>/dev/null | tr 'x+' '  ')"
    [ "${w:-0}" -ge 385 ] && [ "${h:-0}" -ge 209 ]
}
# Dark pixels in a part of the screenshot: dark_pixels WxH+X+Y
dark_pixels() {
    convert "$shot" -crop "$1" +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:round(mean*w*h)]' info:
}
# Qt's Wayland plugin prints nothing by design here; anything on standard error is news.
no_news() {
    if [ -s "$1" ]; then
        cat "$1" >&2
        fail "the program wrote to standard error"
    fi
}

# The accessibility bus is up before the program starts, as on a desktop: were it started on demand
# beside the program, Qt could see its owner appear while still looking the name up, and warn.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ "$compositor" = weston ]; then
    start_weston headless-backend.so tumbaris-test
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland

    # What the program asks of the compositor, from the protocol itself (libwayland names an object
    # interface@id before 1.23, interface#id since).
    WAYLAND_DEBUG=client "$program" 2>"$work/protocol.log" &
    probe=$!
    # The window's first frame is committed once its size limits are settled.
    last_request() { grep -o "$1([0-9]*, [0-9]*)" "$work/protocol.log" | tail -n 1 | tr -dc '0-9,'; }
    committed() { grep -q 'wl_surface[@#][0-9]*\.commit()' "$work/protocol.log" && grep -q 'set_max_size' "$work/protocol.log"; }
    fixed_size() {
        min=$(last_request set_min_size)
        max=$(last_request set_max_size)
        [ -n "$min" ] && [ "$min" = "$max" ]
    }
    protocol_tail() { tail -n 20 "$work/protocol.log" | sed 's/^/  protocol: /' >&2; }
    poll 30 committed || { protocol_tail; fail "the program set up no window"; }
    poll 10 fixed_size || fail "not a fixed size: minimum ${min:-none}, maximum ${max:-none}"
    kill "$probe"
    wait "$probe" 2>/dev/null || true
    grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("org\.tumbaris\.Tumbaris")' "$work/protocol.log" ||
        fail "the application id is not org.tumbaris.Tumbaris"
    grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Тумбарис")' "$work/protocol.log" || fail "title"

    "$program" 2>"$work/stderr.log" &
    app=$!
    atspi roll

    # The name box on the screenshot: white, with a name inked into it, at 152,104 in the client area.
    name_on_screenshot() {
        client_area || return 1
        local box="201x49+$((x + w - 385 + 152))+$((y + h - 209 + 104))"
        ink=$(dark_pixels "$box")
        paper=$(convert "$shot" -crop "$box" +repage -fill black +opaque white -fill white \
            -opaque white -format '%[fx:round(mean*w*h)]' info:)
        [ "$ink" -gt 40 ] && [ "$paper" -gt 6000 ]
    }
    poll 20 name_on_screenshot ||
        fail "no name on white in the name box (${ink:-no} dark, ${paper:-no} white pixels)"

    atspi about
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    no_news "$work/stderr.log"
    echo "on Weston: application id, title, fixed size, rolls, the modal About window, the name box"
    kill "$app" "$server"
    wait "$app" "$server" 2>/dev/null || true
    app=""
    server=""
fi

# With a seat: the compositor's output is a window on a larger X screen. Its seat has the keys
# while that window has the X focus, which it is given before the program starts, so that the
# program's window is activated when it maps (the pointer's entry alone gives that window the focus
# only if the compositor has mapped it by then). The compositor follows the X pointer by the
# pointer's moves from where it entered that window, so the pointer first enters from outside.
start_xvfb 1024x768x24
if [ "$compositor" = weston ]; then
    start_weston x11-backend.so tumbaris-test-seat
    output_window() {
        sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$work/weston-$WAYLAND_DISPLAY.log"
    }
else
    # GNOME's compositor, nested, with no X server of its own (the program is a Wayland client).
    mutter --nested --wayland --no-x11 --wayland-display=tumbaris-test-mutter \
        >"$work/mutter.log" 2>&1 &
    server=$!
    poll 20 test -S "$XDG_RUNTIME_DIR/tumbaris-test-mutter" || fail "mutter did not start"
    export WAYLAND_DISPLAY=tumbaris-test-mutter QT_QPA_PLATFORM=wayland
    output_window() { xwininfo -root -children | awk '$2 == "\"mutter\":" { print $1; exit }'; }
    # Its screenshot: the X screen, on which its output is a window.
    screenshot() {
        shot=$work/screen.png
        import -window root "$shot" 2>/dev/null
    }
fi
output_has_focus() {
    local output
    output=$(output_window)
    [ -n "$output" ] && xdotool windowfocus "$output" 2>/dev/null &&
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((output))" ]
}
poll 10 output_has_focus || fail "the compositor's window did not take the X focus"
xdotool mousemove 1000 700 sleep 0.2 mousemove 400 500
env -u DISPLAY "$program" 2>"$work/stderr.log" &
app=$!

# The main window's title bar: 30 pixels high above the menu bar, with the close button 8 pixels
# in from the right edge of a 3-pixel border. The window's top is the first row above the client
# area that is no longer the compositor's dark background.
poll 30 client_area || fail "the main window is not on the screen with a seat"

# The program draws this title bar itself: a close button, and nothing where Qt's own bar has
# maximise and minimise (18-pixel buttons 5 apart, left of the close button). A build without the
# plugin has Qt's bar, with all three. The bar may come a frame after the client area (a slow
# build beside other tests), so the close button is waited for.
close_button() {
    client_area || return 1
    left=$((x + w - 385))
    top=$(convert "$shot" -crop "1x$((y + h - 209))+$((left + 100))+0" +repage -colorspace Gray \
        -depth 8 txt:- | awk -F'[,:]' '/  #[0-7]/ { last = $2 } END { print last + 1 }')
    right=$((left + 385 + 3))
    [ "$(dark_pixels "18x18+$((right - 8 - 18))+$((top + 6))")" -gt 10 ]
}
poll 60 close_button || fail "no close button$(keep_screen close-button)"
more_buttons=$(dark_pixels "41x18+$((right - 8 - 18 * 3 - 5 * 2))+$((top + 6))")
if [ "$title_bar" = own ]; then
    [ "$more_buttons" -eq 0 ] || fail "the title bar shows more buttons than the close button"
else
    [ "$more_buttons" -gt 10 ] || fail "Qt's title bar shows no minimise and maximise buttons"
fi

# Four points of the frame, near the corners of the area below the menu bar, as they look with no
# other window about. The compositor places the contacts message where it likes; it cannot cover
# the top and the bottom of the main window at once.
top_row=$((y + h - 209 + 5)) bottom_row=$((y + h - 5))
points=("$((left + 10)) $bottom_row" "$((left + 375)) $bottom_row"
    "$((left + 10)) $top_row" "$((left + 375)) $top_row")
pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
screenshot || fail "no screenshot"
frame_pixels=()
for point in "${points[@]}"; do
    # shellcheck disable=SC2086
    frame_pixels+=("$(pixel $point)")
done

for _ in 1 2; do # the About window shows again after it was closed
    atspi about
    xdotool key Escape
    atspi about-closed
done

# The contacts message is a dialog of the main window: a click on the main window beside it
# leaves it above and with the keys, so that Escape still closes it. The click goes to a point of
# the frame that the message leaves in sight.
atspi contacts
# The main window's title bar says that the window is no longer the active one, as soon as the
# message takes the keys: its close button is drawn grey, and dark again once the message is gone.
# (Qt's own bar is left to Qt.) The compositor places the message beside the close button.
close_ink() {
    screenshot && convert "$shot" -crop "18x18+$((right - 8 - 18))+$((top + 6))" +repage \
        -format '%[fx:round(255*minima.r)]' info:
}
bar_inactive() { [ "$(close_ink)" -gt 128 ]; }
bar_active() { [ "$(close_ink)" -lt 64 ]; }
if [ "$title_bar" = own ]; then
    poll 20 bar_inactive ||
        fail "the main window's title bar stays drawn active under the contacts message$(keep_screen inactive)"
fi
free_point() {
    screenshot || return 1
    for i in "${!points[@]}"; do
        # shellcheck disable=SC2086
        if [ "$(pixel ${points[$i]})" = "${frame_pixels[$i]}" ]; then
            click_at=${points[$i]}
            return 0
        fi
    done
    return 1
}
# mutter on its own, without GNOME Shell (which keeps a modal dialog on its window), gives the keys
# to whichever window is clicked: there the message is closed while it has them.
if [ "$compositor" = weston ]; then
    click_at=""
    free_point || fail "the contacts message covers every point of the main window to click"
    # shellcheck disable=SC2086
    xdotool mousemove $click_at sleep 0.2 click 1 sleep 0.5
fi
xdotool key Escape
atspi contacts-closed
if [ "$title_bar" = own ]; then
    poll 20 bar_active ||
        fail "the main window's title bar stays grey once the contacts message is gone$(keep_screen active)"
fi

xdotool mousemove $((right - 8 - 9)) $((top + 15)) sleep 0.2 click 1
poll 20 sh -c "! kill -0 $app 2>/dev/null" || fail "the close button did not end the program"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
no_news "$work/stderr.log"
echo "on $compositor with a seat: the title bar, the About window closed and shown again, the" \
    "contacts message kept above the main window, the close button ending the program with 0"
