# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# needs: weston weston-screenshooter Xvfb xdotool convert dbus-run-session
# needs-python: pyatspi
# Weston, the reference compositor: with its X11 backend, its output a window on the X screen, and
# its own screenshot. It leaves the title bar to the program, gives the keys to whichever window is
# clicked unless it is under a modal one, and maximises or fills the screen with the window that
# has the keys by its key bindings, whatever its size. Before that, on its headless backend,
# without a seat, the test reads what the program asks of it.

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
desktop_start() { start_weston x11-backend.so tumbaris-test-seat; }
# Weston's bindings: Super+Shift+M maximises the window with the keys, Super+Shift+F makes it fill
# the screen; the program asks to leave the state.
weston_binding() { desktop_key "super+shift+$([ "$1" = maximize ] && echo m || echo f)"; }
# The main window, once Weston has given it the keys back: a second after the contacts message
# has closed on a busy machine, while Qt already draws its title bar active.
desktop_fill_screen() {
    local surface
    surface=$(grep -o 'get_xdg_surface(new id xdg_surface[@#][0-9]*, wl_surface[@#][0-9]*' \
        "$TEST_DIR/stderr.log" | head -n 1 | grep -o '[0-9]*$')
    main_has_keys() {
        grep -E 'wl_keyboard[@#][0-9]*\.(enter|leave)\(' "$TEST_DIR/stderr.log" | tail -n 1 |
            grep -Eq "enter\([0-9]*, wl_surface[@#]$surface,"
    }
    poll 10 main_has_keys || fail "Weston did not give the main window the keys back"
    window_declines "$1" first weston_binding "$1"
}
desktop_fill_message() { message_declines "$1" weston_binding "$1"; }
desktop_output_window() {
    sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$TEST_DIR/weston-$WAYLAND_DISPLAY.log"
}
# Weston's own screenshot.
desktop_screenshot() {
    rm -f "$TEST_DIR"/wayland-screenshot-*.png
    (cd "$TEST_DIR" && weston-screenshooter) || return 1
    shot=$(ls "$TEST_DIR"/wayland-screenshot-*.png)
}

# Headless: what the program asks of the compositor, from the protocol itself (libwayland names an
# object interface@id before 1.23, interface#id since): its application id, its title, a fixed
# size; then a male and a female name rolled and the modal About window, as a screen reader
# would, and the name box on Weston's screenshot.
desktop_probe() {
    start_weston headless-backend.so tumbaris-test
    local display=${DISPLAY:-}
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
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

    spawn headless "$program" 2>"$TEST_DIR/headless.log"
    atspi roll || fail "no roll over AT-SPI"
    poll 20 name_on_screenshot ||
        fail "no name on white in the name box (${ink:-no} dark, ${paper:-no} white pixels)"
    atspi about || fail "the About window over AT-SPI"
    running "$headless" || fail "the program ended"
    no_news "$TEST_DIR/headless.log"
    echo "on Weston: application id, title, fixed size, rolls, the modal About window, the name box"
    kill "$headless" "$weston"
    wait "$headless" "$weston" 2>/dev/null || true
    unset QT_QPA_PLATFORM
    [ -z "$display" ] || export DISPLAY=$display
}
