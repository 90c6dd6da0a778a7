# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# KDE Plasma's compositor, nested on this test's X screen, for the kwin row and the test at
# fractional scales.

# start_kwin SOCKET WIDTH HEIGHT FOLDER: KWin with an output of that size, its settings, data and
# caches in FOLDER (and its log there, kwin.log), its socket in the runtime folder; kwin is its
# process.
start_kwin() {
    # kwin_wayland carries a file capability (to raise its own limits) that a container may refuse
    # at exec; a copy, which has none, is the same program.
    [ -x "$TEST_DIR/kwin_wayland" ] || cp "$(command -v kwin_wayland)" "$TEST_DIR/kwin_wayland"
    mkdir -p "$4"
    XDG_CONFIG_HOME=$4 XDG_DATA_HOME=$4 XDG_CACHE_HOME=$4 \
        spawn "$TEST_DIR/kwin_wayland" --x11-display "$DISPLAY" --socket "$1" \
        --width "$2" --height "$3" --no-lockscreen >"$4/kwin.log" 2>&1
    kwin=$!
    poll 30 test -S "$XDG_RUNTIME_DIR/$1" || fail "KWin did not start on $1"
}

# KWin's major version.
kwin_major() {
    "$TEST_DIR/kwin_wayland" --version 2>/dev/null | sed -n 's/^kwin \([0-9]*\)\..*/\1/p'
}
