#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the program asks of a Wayland compositor, from the protocol itself, on Weston's headless
# backend, without a seat (libwayland names an object interface@id before 1.23, interface#id
# since): its application id, its title, a fixed size; then a male and a female name rolled and the
# modal About window, as a screen reader would, and the name box on Weston's screenshot. Standard
# error holds nothing but the protocol log.
# usage: e2e_wayland_protocol.sh PATH_TO_TUMBARIS
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../lib/testlib.sh"
. "$here/desktops/parts/weston.sh"
# shellcheck source=atspi_session.sh
. "$here/atspi_session.sh"
test_begin --dbus "$0" "$@"
accessibility_on

start_weston headless-backend.so tumbaris-test
unset DISPLAY
export QT_QPA_PLATFORM=wayland
log=$TEST_DIR/protocol.log
WAYLAND_DEBUG=client spawn "$program" 2>"$log"
probe=$!
# The window's first frame is committed once its size limits are settled.
last_request() { grep -o "$1([0-9]*, [0-9]*)" "$log" | tail -n 1 | tr -dc '0-9,'; }
committed() { grep -q 'wl_surface[@#][0-9]*\.commit()' "$log" && grep -q 'set_max_size' "$log"; }
fixed_size() {
    local min max
    min=$(last_request set_min_size) max=$(last_request set_max_size)
    [ -n "$min" ] && [ "$min" = "$max" ] && return
    echo "minimum ${min:-none}, maximum ${max:-none}"
    return 1
}
poll 30 committed || { tail -n 20 "$log" | sed 's/^/  protocol: /' >&2; fail "the program set up no window"; }
why=$(poll_value 10 fixed_size) || fail "not a fixed size: $why"
grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("org\.tumbaris\.Tumbaris")' "$log" ||
    fail "the application id is not org.tumbaris.Tumbaris"
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Тумбарис")' "$log" || fail "the title is not Тумбарис"
atspi roll || fail "no roll over AT-SPI"
name_on_screenshot() { weston_screenshot "$TEST_DIR/screen.png" && name_inked "$TEST_DIR/screen.png"; }
why=$(poll_value 20 name_on_screenshot) || fail "no name on white in the name box ($why)"
atspi about || fail "the About window over AT-SPI"
running "$probe" || fail "the program ended"
expect_silence "$log" '^\[ *[0-9.]*\]'
echo "on Weston: application id, title, fixed size, rolls, the modal About window, the name box"
