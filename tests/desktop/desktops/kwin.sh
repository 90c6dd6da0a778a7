# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# needs: kwin_wayland Xvfb xdotool xwininfo import convert dbus-run-session dbus-send
# needs-python: pyatspi
# KDE Plasma's compositor, nested on the X screen, with its settings and caches in the test's
# folder, driven by its scripting interface as KDE's own tools drive it. It draws the title bar
# itself, and takes maximise and full-screen requests.
desktop_start() {
    # kwin_wayland carries a file capability (to raise its own limits) that a container may refuse
    # at exec; a copy, which has none, is the same program.
    mkdir "$TEST_DIR/kwin"
    cp "$(command -v kwin_wayland)" "$TEST_DIR/kwin/kwin_wayland"
    XDG_CONFIG_HOME=$TEST_DIR/kwin XDG_DATA_HOME=$TEST_DIR/kwin XDG_CACHE_HOME=$TEST_DIR/kwin \
        spawn kwin "$TEST_DIR/kwin/kwin_wayland" --x11-display "$DISPLAY" \
        --socket tumbaris-test-kwin --width 1024 --height 768 --no-lockscreen \
        >"$TEST_DIR/kwin.log" 2>&1
    poll 30 test -S "$XDG_RUNTIME_DIR/tumbaris-test-kwin" || fail "kwin did not start"
    export WAYLAND_DISPLAY=tumbaris-test-kwin QT_QPA_PLATFORM=wayland
    # KWin 5 gives the keys to whichever window is clicked; KWin 6 keeps them with a modal one.
    local major
    major=$("$TEST_DIR/kwin/kwin_wayland" --version 2>/dev/null | sed -n 's/^kwin \([0-9]*\)\..*/\1/p')
    desktop_click_keeps_modal=$([ "${major:-0}" -ge 6 ] && echo yes || echo no)
}
desktop_output_window() { xwininfo -root -children | awk '/ 1024x768\+/ { print $1; exit }'; }

# kwin_run NAME STATEMENTS [CAPTION]: a KWin script that runs the statements for the main window (w),
# or the window of that caption, loaded
# and started through KWin's scripting interface, as KDE's own tools do (KWin 5 names the
# script's object by its number, KWin 6 Scripting/Script and its number).
kwin_run() {
    printf '%s\n' 'const all = workspace.windowList ? workspace.windowList() : workspace.clientList();' \
        'for (const w of all) {' "    if (w.caption === '${3:-Тумбарис}') { $2 }" '}' >"$TEST_DIR/$1.js"
    local id
    id=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$TEST_DIR/$1.js" string:"tumbaris-$1" |
        awk '{ print $2 }')
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
        org.kde.kwin.Script.run >/dev/null 2>&1 ||
        dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run \
            >/dev/null
}

# KWin takes the title bar on itself (server-side, mode 2), and its buttons follow what it makes
# of the window: Breeze's minimise and close, no maximise for a window of fixed size.
desktop_title_bar() {
    grep -q 'zxdg_toplevel_decoration_v1[@#][0-9]*\.configure(2)' "$TEST_DIR/stderr.log" ||
        fail "KWin did not take the title bar on itself"
    kwin_run buttons 'print("tumbaris buttons:", w.minimizable, w.maximizable, w.closeable);'
    buttons() { grep -o 'tumbaris buttons: .*' "$TEST_DIR/kwin.log"; }
    poll 20 buttons >/dev/null || fail "KWin's script did not run$(tail -n 5 "$TEST_DIR/kwin.log")"
    [ "$(buttons)" = "tumbaris buttons: true false true" ] ||
        fail "KWin's title bar offers (minimise, maximise, close) $(buttons)"
}

# KWin's maximise and full screen. KWin does not maximise a window of fixed size at all (the
# script prints the state it left the window in, once KWin has handled the request). The program
# answers a full screen by leaving it, and KWin gives the designed size back.
desktop_fill_screen() {
    if [ "$1" = maximize ]; then
        kwin_run maximize 'w.setMaximize(true, true); print("tumbaris maximized:", w.maximizeMode);'
        handled() { grep -q 'tumbaris maximized: ' "$TEST_DIR/kwin.log"; }
        poll 20 handled || fail "KWin's script did not run$(tail -n 5 "$TEST_DIR/kwin.log")"
        return
    fi
    kwin_run fullscreen 'w.fullScreen = true;'
    local size
    size=$(designed_size)
    declined() {
        awk -v size="configure(${size/,/, }," '
             /xdg_toplevel[@#][0-9]*\.unset_fullscreen\(\)/ { asked = 1 }
             asked && /xdg_toplevel[@#][0-9]*\./ && index($0, size) { back = 1 }
             back && /xdg_surface[@#][0-9]*\.ack_configure\(/ { found = 1 }
             END { exit !found }' "$TEST_DIR/stderr.log"
    }
    poll 20 declined ||
        fail "the program did not decline KWin's full screen and take its size ($size) back"
}
# The contacts message (titled with the program's file name) made full screen: it asks to leave that
# state. KWin does not maximise it at all, as for the main window.
desktop_fill_message() {
    [ "$1" = maximize ] ||
        message_declines fullscreen kwin_run message-fullscreen 'w.fullScreen = true;' tumbaris
}
# Closed as KWin's close button and the taskbar close it.
desktop_close() {
    kwin_run close 'w.closeWindow();'
    closed_by="KWin's close"
}
