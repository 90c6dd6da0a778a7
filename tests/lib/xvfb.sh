# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need an X screen. start_xvfb starts a private Xvfb and exports its
# DISPLAY; Xvfb picks a free display number itself and reports it (-displayfd), so tests running
# in parallel never race for one. start_openbox adds a window manager; stop_xvfb ends both.
# poll waits for a condition instead of sleeping a fixed time: poll SECONDS COMMAND... tries the
# command every tenth of a second until it succeeds or SECONDS of the clock have passed, however
# long each try takes, so that a wait that runs out says so well before ctest's own limit. The
# rest reads the program's windows off the screen.

poll() {
    local deadline=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

_xvfb_pid=""
_xvfb_dir=""
start_xvfb() {
    _xvfb_dir=$(mktemp -d)
    # A key held down for a moment stays one key press however slow the machine is: autorepeat
    # only after a minute.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -ardelay 60000 \
        3>"$_xvfb_dir/display" >"$_xvfb_dir/log" 2>&1 &
    _xvfb_pid=$!
    if ! poll 10 test -s "$_xvfb_dir/display"; then
        echo "FAIL: Xvfb did not start" >&2
        cat "$_xvfb_dir/log" >&2
        return 1
    fi
    DISPLAY=":$(tr -d '[:space:]' <"$_xvfb_dir/display")"
    export DISPLAY
}

# openbox on that screen; it runs its start-up command once it manages the screen. It shows none
# of its menus on the bare desktop (Debian's settings less the middle and right buttons there):
# such a menu takes the pointer and the keys until it is closed, so a click beside the window with
# those buttons would send a test's next clicks and keys to openbox (whose root menu holds Exit).
_wm_pid=""
start_openbox() {
    sed '/<context name="Root">/,/<\/context>/{/<mousebind/,/<\/mousebind>/d}' \
        /etc/xdg/openbox/rc.xml >"$_xvfb_dir/rc.xml"
    openbox --config-file "$_xvfb_dir/rc.xml" --startup "touch $_xvfb_dir/wm-ready" \
        >"$_xvfb_dir/wm.log" 2>&1 &
    _wm_pid=$!
    poll 10 test -e "$_xvfb_dir/wm-ready" || { echo "FAIL: openbox did not start" >&2; return 1; }
}

# The window managers of two desktops on that screen, inside in_dbus_session, since both reach
# their settings on the session bus: Xfce's xfwm4, without its compositor (Xvfb has no GL), and
# GNOME's mutter as the window manager of an X session. Each is ready once it has claimed the
# screen.
_start_desktop_wm() {
    "$@" >"$_xvfb_dir/wm.log" 2>&1 &
    _wm_pid=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    poll 20 wm_ready || { echo "FAIL: $1 did not start" >&2; cat "$_xvfb_dir/wm.log" >&2; return 1; }
}
start_xfwm4() { _start_desktop_wm xfwm4 --compositor=off --sm-client-disable; }
start_mutter() { _start_desktop_wm mutter --x11 --replace; }

stop_xvfb() {
    [ -n "$_wm_pid" ] && kill "$_wm_pid" 2>/dev/null
    _wm_pid=""
    [ -n "$_xvfb_pid" ] && kill "$_xvfb_pid" 2>/dev/null && wait "$_xvfb_pid" 2>/dev/null
    [ -n "$_xvfb_dir" ] && rm -rf "$_xvfb_dir"
    _xvfb_pid=""
    _xvfb_dir=""
}

# A window's place and size on screen, its frame left out: sets X, Y, WIDTH and HEIGHT.
window_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    WIDTH=$(awk '/^ *Width/ {print $NF}' <<<"$info")
    HEIGHT=$(awk '/^ *Height/ {print $NF}' <<<"$info")
}

# The main window's place, and the height of its menu bar above the client area: sets X, Y and
# MENU. Fails unless the client area has its designed width and room above it for the menu bar.
main_window_layout() {
    window_geometry "$1"
    MENU=$((HEIGHT - 209))
    [ "$WIDTH" -eq 385 ] && [ "$MENU" -gt 0 ]
}

# Dark pixels in the main window's name box on screen, after main_window_layout.
name_box_ink() {
    convert x:root -crop "201x49+$((X + 152))+$((Y + MENU + 104))" +repage -colorspace Gray \
        -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

# What a failed test leaves for a person to look at: its working folder (logs, protocol logs,
# screenshots) and a picture of the X screen as it ended, in the folder that ctest names in
# TUMBARIS_EVIDENCE (evidence/TEST in the build folder), emptied when the test starts; run by hand,
# in ./evidence.
evidence=${TUMBARIS_EVIDENCE:-$PWD/evidence}
if [ -n "${TUMBARIS_EVIDENCE:-}" ] && [ -z "${TUMBARIS_IN_SESSION:-}" ]; then
    rm -rf "$TUMBARIS_EVIDENCE"
fi
keep_evidence() {
    mkdir -p "$evidence"
    [ -n "${work:-}" ] && [ -d "$work" ] && cp -r "$work/." "$evidence/" 2>/dev/null
    [ -n "${DISPLAY:-}" ] && import -window root "$evidence/screen.png" 2>/dev/null
    echo "evidence kept in $evidence" >&2
}

# The end of an end-to-end test, for `trap end_test EXIT`: keeps the evidence if the test failed
# (its exit status, or the one given), then ends the program under test ($app), a compositor of
# the test's own ($server), the screen and the window manager, and removes the scratch folder
# ($work), whichever exist.
end_test() {
    local status=${1:-$?}
    [ "$status" -eq 0 ] || keep_evidence
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null
    stop_xvfb
    [ -n "${work:-}" ] && rm -rf "$work"
    [ -n "${TUMBARIS_SESSION_RUNTIME:-}" ] && rm -rf "$TUMBARIS_SESSION_RUNTIME"
    return 0
}

# Runs the calling script once more inside a private D-Bus session, where assistive technology
# finds the program's accessibility bus: in_dbus_session "$0" "$@" (returns inside the session).
# The session gets a runtime folder of its own too: the accessibility bus keeps its socket there,
# and two tests side by side must not share one. end_test removes it.
in_dbus_session() {
    [ -n "${TUMBARIS_IN_SESSION:-}" ] && return 0
    export TUMBARIS_IN_SESSION=1
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR TUMBARIS_SESSION_RUNTIME=$XDG_RUNTIME_DIR
    exec dbus-run-session -- "$@"
}
