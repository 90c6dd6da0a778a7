# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# needs: kwin_wayland Xvfb xdotool xwininfo import convert dbus-run-session dbus-send
# needs-python: pyatspi
# KDE Plasma's compositor, nested on the X screen, with its settings and caches in the test's
# folder, driven by its scripting interface as KDE's own tools drive it. It draws the title bar
# itself (server-side), with Breeze's minimise and close and no maximise for a window of fixed
# size, and takes maximise and full-screen requests; it does not maximise a window of fixed size
# at all.
# shellcheck source=parts/kwin.sh
. "$here/desktops/parts/kwin.sh"
title_bar=desktop
desktop_offers_expected="minimise close"
refused_by_desktop=(maximize)
closed_by="KWin's close"
skip windows_placed "a Wayland client does not place its windows"
skip held_die_minimised "not driven on KWin yet"
skip held_die_alt_tab "not driven on KWin yet"
skip snap_to_edge "not driven on KWin yet"
desktop_start() {
    start_kwin tumbaris-test-kwin 1024 768 "$TEST_DIR/kwin"
    export WAYLAND_DISPLAY=tumbaris-test-kwin QT_QPA_PLATFORM=wayland
    # KWin 5 gives the keys to whichever window is clicked; KWin 6 keeps them with a modal one.
    click_keeps_modal=$([ "$(kwin_major)" -ge 6 ] && echo yes || echo no)
}
desktop_output_window() { xwininfo -root -children | awk '/ 1024x768\+/ { print $1; exit }'; }

# kwin_run NAME STATEMENTS [CAPTION]: a KWin script that runs the statements for the main window
# (w), or the window of that caption, loaded and started through KWin's scripting interface, as
# KDE's own tools do (KWin 5 names the script's object by its number, KWin 6 Scripting/Script and
# its number).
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
# kwin_ask NAME STATEMENTS [CAPTION]: the same, returning once the script has run (it prints its
# name to KWin's log).
kwin_ask() {
    kwin_run "$1" "$2 print('tumbaris ran: $1');" "${3:-}"
    ran() { grep -q "tumbaris ran: $1\$" "$TEST_DIR/kwin/kwin.log"; }
    poll 20 ran "$1" || fail "KWin's script $1 did not run$(tail -n 5 "$TEST_DIR/kwin/kwin.log")"
}

# The buttons that KWin's bar shows for the window: minimise, maximise, close.
desktop_offers() {
    kwin_run buttons 'print("tumbaris buttons:", w.minimizable, w.maximizable, w.closeable);'
    local offers=() minimise maximise close
    buttons() { grep -o 'tumbaris buttons: .*' "$TEST_DIR/kwin/kwin.log" | tail -n 1; }
    poll 20 eval 'test -n "$(buttons)"' || return 1
    read -r _ _ minimise maximise close <<<"$(buttons)"
    [ "$minimise" = true ] && offers+=(minimise)
    [ "$maximise" = true ] && offers+=(maximise)
    [ "$close" = true ] && offers+=(close)
    echo "${offers[*]}"
}

# KWin's maximise and full screen, as its scripts and the taskbar ask; once the program has
# declined a full screen, KWin gives the designed size back (a configure of that size,
# acknowledged).
desktop_fill_screen() {
    if [ "$1" = maximize ]; then
        kwin_ask maximize 'w.setMaximize(true, true);'
        return
    fi
    kwin_ask fullscreen 'w.fullScreen = true;'
    local size
    size=$(designed_size)
    given_back() {
        awk -v size="configure(${size/,/, }," '
             /xdg_toplevel[@#][0-9]*\.unset_fullscreen\(\)/ { asked = 1 }
             asked && /xdg_toplevel[@#][0-9]*\./ && index($0, size) { back = 1 }
             back && /xdg_surface[@#][0-9]*\.ack_configure\(/ { found = 1 }
             END { exit !found }' "$TEST_DIR/stderr.log"
    }
    poll 20 given_back || fail "KWin did not give the window its size ($size) back after a full screen"
}
# The same of the contacts message, titled with the program's file name.
desktop_fill_message() {
    if [ "$1" = maximize ]; then
        kwin_ask message-maximize 'w.setMaximize(true, true);' tumbaris
    else
        kwin_ask message-fullscreen 'w.fullScreen = true;' tumbaris
    fi
}
desktop_close() { kwin_run close 'w.closeWindow();'; }
