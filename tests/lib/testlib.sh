# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# What the shell tests share; every one of them (desktop, package and Windows tests) sources it.
#
# A test's life: `test_begin "$0" "$@"` (with --dbus first, inside a private D-Bus session) makes
# the test's working folder, TEST_DIR, and a runtime folder where there is none. `spawn CMD...`
# starts a process that the test's end stops; `on_end CMD` adds what the end does after that, and
# `on_failure CMD` what explains a failure (a log's tail). `fail MESSAGE` ends the test. A failed test
# keeps its working folder and a picture of the X screen as evidence, in the folder that ctest
# names in TUMBARIS_EVIDENCE (evidence/TEST in the build folder); run by hand, in ./evidence.
#
# Waits: `poll SECONDS CHECK...` tries the check every tenth of a second until it succeeds or
# SECONDS of the clock have passed, however long each try takes, so that a wait that runs out
# says so well before ctest's own limit; the caller says what it waited for:
# `poll 10 check || fail "what did not happen"`. `poll_value SECONDS CHECK...` prints what the check
# printed. Checks hand their results on as what they print, never in variables.
#
# The window's layout comes from the program's own window descriptions (ui/*.ui): `ui_rect`,
# `ui_point`, `ui_crop`; what a picture of the screen shows, from screen.py, which the Python tests
# share. The rest starts virtual X screens and their window managers, and finds the program's
# windows on an X screen.

_testlib_source=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")

poll() {
    local deadline=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# poll_value SECONDS CHECK...: as poll, and prints what the check printed on its last try: what
# it found when it succeeded, why not when the time ran out: `found=$(poll_value 10 check) || fail`.
poll_value() {
    local deadline=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000)) output status
    shift
    while true; do
        status=0
        output=$("$@") || status=$?
        if [ "$status" -eq 0 ] || [ "${EPOCHREALTIME/[.,]/}" -ge "$deadline" ]; then
            echo "$output"
            return "$status"
        fi
        sleep 0.1
    done
}

TEST_DIR=""
_spawned=()
_on_end=()
_on_failure=()
_own_runtime=""

# test_begin [--dbus] "$0" "$@": the start of a test. With --dbus the script runs once more inside
# a private D-Bus session, where assistive technology finds the program's accessibility bus, with a
# runtime folder of its own (the accessibility bus keeps its socket there, and two tests side by
# side must not share one); test_begin returns inside that session.
test_begin() {
    if [ "${1:-}" = --dbus ]; then
        shift
        if [ -z "${TUMBARIS_IN_SESSION:-}" ]; then
            export TUMBARIS_IN_SESSION=1
            XDG_RUNTIME_DIR=$(mktemp -d)
            export XDG_RUNTIME_DIR TUMBARIS_SESSION_RUNTIME=$XDG_RUNTIME_DIR
            exec dbus-run-session -- "$@"
        fi
        _own_runtime=$TUMBARIS_SESSION_RUNTIME
    fi
    [ -n "${TUMBARIS_EVIDENCE:-}" ] && rm -rf "$TUMBARIS_EVIDENCE"
    TEST_DIR=$(mktemp -d)
    # A desktop session has a runtime folder.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR=$TEST_DIR/runtime
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
    trap '_test_end $?' EXIT
    trap _failed USR1
}

# spawn COMMAND...: starts the command in the background (with the redirections given to spawn),
# as `COMMAND &` would, its process id in $!; the test's end stops it if it still runs.
spawn() {
    "$@" &
    _spawned+=("$!")
}

on_end() { _on_end+=("$1"); }
on_failure() { _on_failure+=("$1"); }

fail() {
    echo "FAIL: $*" >&2
    if [ "$BASHPID" != "$$" ]; then
        # Inside $(...), a pipeline or a background job: the test ends all the same.
        kill -USR1 "$$"
        exit 1
    fi
    _failed
}
_failed() {
    local note
    for note in "${_on_failure[@]}"; do
        eval "$note" >&2 || true
    done
    exit 1
}

running() { kill -0 "$1" 2>/dev/null; }

# expect_exit PID SECONDS WHAT: WHAT (closing the window, say) ends the program within SECONDS,
# with exit code 0.
expect_exit() {
    poll "$2" eval "! running $1" || fail "$3 did not end the program"
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}

# expect_silence LOG [PATTERN]: the program wrote nothing to the log, but lines matching the
# extended regular expression PATTERN (a protocol log, say).
expect_silence() {
    local news
    if [ $# -gt 1 ]; then
        news=$(grep -Ev "$2" "$1" || true)
    else
        news=$(cat "$1")
    fi
    if [ -n "$news" ]; then
        echo "$news" >&2
        fail "the program wrote to its output"
    fi
}

# Where a failed test keeps its evidence.
evidence_dir() { echo "${TUMBARIS_EVIDENCE:-$PWD/evidence}"; }

_keep_evidence() {
    local evidence
    evidence=$(evidence_dir)
    mkdir -p "$evidence"
    [ -n "$TEST_DIR" ] && [ -d "$TEST_DIR" ] && cp -r "$TEST_DIR/." "$evidence/" 2>/dev/null
    [ -n "${DISPLAY:-}" ] && import -window root "$evidence/screen.png" 2>/dev/null
    echo "evidence kept in $evidence" >&2
}

_test_end() {
    local status=$1 i
    [ "$status" -eq 0 ] || _keep_evidence
    for ((i = ${#_spawned[@]} - 1; i >= 0; i--)); do
        kill "${_spawned[$i]}" 2>/dev/null || true
    done
    for ((i = ${#_on_end[@]} - 1; i >= 0; i--)); do
        eval "${_on_end[$i]}" || true
    done
    stop_xvfb
    [ -z "$TEST_DIR" ] || rm -rf "$TEST_DIR" 2>/dev/null || true
    # A document portal that the session started may still have its folder mounted there.
    [ -z "$_own_runtime" ] || rm -rf "$_own_runtime" 2>/dev/null || true
    return 0
}

# The screen readings and the forms' layout are screen.py's, shared with the Python tests.
screen_reading() { /usr/bin/python3 "$_testlib_source/tests/lib/screen.py" "$@"; }
declare -A _ui_rects
while read -r form name rect; do
    _ui_rects[$form/$name]=$rect
done < <(screen_reading layout "$_testlib_source/ui/MainWindow.ui" "$_testlib_source/ui/AboutWindow.ui")

# ui_rect NAME [FORM]: a control's place and size, "X Y WIDTH HEIGHT", as FORM (MainWindow by
# default, or AboutWindow) describes it: inside the client area for the main window's controls, in
# the window for the About window's; for the form itself, its place on the screen and its size.
# The client area is clientArea.
ui_rect() {
    local rect=${_ui_rects[${2:-MainWindow}/$1]:-}
    [ -n "$rect" ] || return 1
    echo "$rect"
}

# ui_point NAME LEFT TOP: the centre of a control on the screen, "X Y", with the client area's
# top-left corner at LEFT,TOP.
ui_point() {
    local x y w h
    read -r x y w h <<<"$(ui_rect "$1")"
    echo "$(($2 + x + w / 2)) $(($3 + y + h / 2))"
}

# ui_crop NAME LEFT TOP: a control on the screen as ImageMagick crops it, "WxH+X+Y".
ui_crop() {
    local x y w h
    read -r x y w h <<<"$(ui_rect "$1")"
    echo "${w}x$h+$(($2 + x))+$(($3 + y))"
}

# rolls READ MARK CLICK...: the click rolls a new name: what READ prints changes within ten
# seconds. A roll may give the name it replaces (one time in ten thousand), so a click after which
# MARK prints something new (the program has had it) and that changed nothing is followed by one
# more, which must change it. MARK "-": the click itself makes sure that it reached the program.
rolls() {
    local read=$1 mark=$2 before marked=""
    shift 2
    before=$("$read")
    [ "$mark" = - ] || marked=$("$mark")
    changed() { [ "$("$read")" != "$before" ]; }
    "$@"
    poll 10 changed && return
    [ "$mark" = - ] || [ "$("$mark")" != "$marked" ] || fail "the click on the die did not reach the program"
    "$@"
    poll 10 changed || fail "two clicks on the die that reached the program rolled no new name"
}

# The client area's size, as designed.
read -r _ _ CLIENT_WIDTH CLIENT_HEIGHT <<<"$(ui_rect clientArea)"

# start_xvfb [GEOMETRY] starts a private Xvfb and exports its DISPLAY; Xvfb picks a free display
# number itself and reports it (-displayfd), so tests running in parallel never race for one.
# start_openbox, start_xfwm4 and start_mutter add a window manager; stop_xvfb ends both.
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
# It keeps its log in the screen's folder, not in the user's cache.
_wm_pid=""
start_openbox() {
    sed '/<context name="Root">/,/<\/context>/{/<mousebind/,/<\/mousebind>/d}' \
        /etc/xdg/openbox/rc.xml >"$_xvfb_dir/rc.xml"
    XDG_CACHE_HOME=$_xvfb_dir openbox --config-file "$_xvfb_dir/rc.xml" \
        --startup "touch $_xvfb_dir/wm-ready" >"$_xvfb_dir/wm.log" 2>&1 &
    _wm_pid=$!
    poll 10 test -e "$_xvfb_dir/wm-ready" || { echo "FAIL: openbox did not start" >&2; return 1; }
}

# The window managers of two desktops on that screen, inside a D-Bus session (test_begin --dbus),
# since both reach their settings on the session bus: Xfce's xfwm4, without its compositor (Xvfb
# has no GL), and GNOME's mutter as the window manager of an X session. Each is ready once it has
# claimed the screen.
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

# A window's place and size on screen, its frame left out: "X Y WIDTH HEIGHT".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left [XY]|^ *Width|^ *Height/ { printf "%s ", $NF }'
}

# The main window's layout on the screen: "X Y MENU CLIENT_TOP", its place, the height of its menu
# bar above the client area and the client area's top. Fails unless the client area has its
# designed width and room above it for the menu bar.
main_window_layout() {
    local x y width height
    read -r x y width height <<<"$(window_geometry "$1")"
    [ "$width" -eq "$CLIENT_WIDTH" ] && [ "$height" -gt "$CLIENT_HEIGHT" ] || return 1
    echo "$x $y $((height - CLIENT_HEIGHT)) $((y + height - CLIENT_HEIGHT))"
}

# Readings of a picture of the screen (screen.py says how): client_area SHOT, "WIDTH HEIGHT X Y"
# of the client area's silver, failing where there is none; dark_pixels SHOT WxH+X+Y, how many
# dark pixels a part has; die_state SHOT LEFT TOP [SCALE], raised, pressed or between, with the
# client area's top-left corner at LEFT,TOP.
client_area() { screen_reading client-area "$1"; }
# name_inked SHOT: the name box on the picture is white with a name inked into it; prints its dark
# and white pixels where not.
name_inked() {
    local ink paper
    read -r ink paper <<<"$(screen_reading name-box "$1")"
    [ "${ink:-0}" -gt 40 ] && [ "${paper:-0}" -gt 6000 ] && return
    echo "${ink:-no} dark, ${paper:-no} white pixels"
    return 1
}
dark_pixels() { screen_reading dark "$1" "$2"; }
die_state() { screen_reading die "$@"; }
# x_screenshot FILE: the X screen.
x_screenshot() { import -window root "$1" 2>/dev/null; }

# Dark pixels in the main window's name box on the X screen, its client area's top-left corner at
# LEFT,TOP: name_box_ink LEFT TOP.
name_box_ink() {
    x_screenshot "$TEST_DIR/name-box.png" &&
        dark_pixels "$TEST_DIR/name-box.png" "$(ui_crop nameDisplay "$1" "$2")"
}
