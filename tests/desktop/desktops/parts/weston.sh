# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# Weston, the reference compositor, for the weston row and the headless protocol test: a plain
# background and no panel, so that the window is the only silver on a screenshot.

# start_weston BACKEND SOCKET: a Weston of this test's own, with its screenshooter (--debug), and
# WAYLAND_DISPLAY exported.
start_weston() {
    [ -f "$TEST_DIR/weston.ini" ] ||
        printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff203040\npanel-position=none\n' \
            >"$TEST_DIR/weston.ini"
    spawn weston --backend="$1" --use-pixman --width=800 --height=600 --debug \
        --socket="$2" --config="$TEST_DIR/weston.ini" --log="$TEST_DIR/weston-$2.log" 2>/dev/null
    poll 10 test -S "$XDG_RUNTIME_DIR/$2" || fail "weston ($1) did not start"
    export WAYLAND_DISPLAY=$2
}

# weston_screenshot FILE: Weston's own screenshot.
weston_screenshot() {
    rm -f "$TEST_DIR"/wayland-screenshot-*.png
    (cd "$TEST_DIR" && weston-screenshooter) || return 1
    mv "$(ls "$TEST_DIR"/wayland-screenshot-*.png)" "$1"
}
