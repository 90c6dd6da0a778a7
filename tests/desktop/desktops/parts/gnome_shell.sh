# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that e2e_desktop.sh shares with it
# For the rows of GNOME Shell: the whole shell (panel, overview, window switcher), nested on the
# X screen through mutter's X11 backend, whose pointer and keyboard are the X screen's. Its system
# bus, settings and data are the test's own: GNOME Shell will not start without a system bus.

desktop_output_window() { xwininfo -root -children | awk '$2 == "\"gnome-shell\":" { print $1; exit }'; }

# The screen without GNOME Shell's top bar, the 32 rows above every window, whose clock's text has
# the silver of the program's client area in it.
desktop_screenshot() {
    x_screenshot "$1" && convert "$1" -fill black -draw 'rectangle 0,0 1023,31' "$1"
}

# Whether GNOME Shell shows its overview: "true" or "false".
gnome_shell_overview() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive 2>/dev/null |
        grep -o 'true\|false'
}
# gnome_shell_leave_overview: Escape, as a user leaves it, and the screen settled after its
# animation (the pointer reaches no window while the overview shows or leaves).
gnome_shell_leave_overview() {
    poll 10 eval '[ "$(gnome_shell_overview)" = true ]' || fail "GNOME Shell shows no overview"
    desktop_key Escape
    poll 10 eval '[ "$(gnome_shell_overview)" = false ]' || fail "Escape did not leave GNOME Shell's overview"
    local last="" now
    settled() {
        desktop_screenshot "$TEST_DIR/settling.png" || return 1
        now=$(identify -format '%#' "$TEST_DIR/settling.png")
        [ "$now" = "$last" ] && return
        last=$now
        sleep 0.3
        return 1
    }
    poll 20 settled || fail "GNOME Shell's screen did not settle after its overview"
}

# gnome_shell_start xwayland|no-xwayland: GNOME Shell on a monitor of 1024 × 768, with its
# Xwayland or without, its Wayland display exported, started as a session starts it: in its
# overview, which it is then taken out of.
gnome_shell_start() {
    local x11=()
    [ "$1" = xwayland ] || x11=(--no-x11)
    dbus-daemon --session --address="unix:path=$TEST_DIR/system-bus" --fork --nopidfile ||
        fail "no system bus for GNOME Shell"
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$TEST_DIR/system-bus"
    export XDG_CONFIG_HOME=$TEST_DIR/config XDG_DATA_HOME=$TEST_DIR/data XDG_CACHE_HOME=$TEST_DIR/cache
    # Its settings in a file of the test's own, which GNOME Shell reads and writes itself (through
    # dconf they would go to the folders of the session bus's user). GNOME Shell 43 tells of itself
    # in banners over the windows (that it cannot lock the screen without GNOME's display manager,
    # that the user is root): they stay in its message list. Full screen is bound to Super+F, which
    # GNOME leaves unbound.
    export GSETTINGS_BACKEND=keyfile
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'SETTINGS'
[org/gnome/desktop/notifications]
show-banners=false

[org/gnome/desktop/wm/keybindings]
toggle-fullscreen=['<Super>f']
SETTINGS
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 spawn gnome-shell --nested --wayland "${x11[@]}" \
        --wayland-display=tumbaris-test-gnome-shell >"$TEST_DIR/gnome-shell.log" 2>&1
    started() { grep -q 'GNOME Shell started at' "$TEST_DIR/gnome-shell.log"; }
    poll 60 started || fail "GNOME Shell did not start: $(tail -n 5 "$TEST_DIR/gnome-shell.log")"
    export WAYLAND_DISPLAY=tumbaris-test-gnome-shell QT_QPA_PLATFORM=wayland
    desktop_input_ready
    gnome_shell_leave_overview
}

# GNOME Shell moves its pointer on the X screen's moves but tells a window of it only on a
# relative one (an absolute jump leaves the window where the pointer entered it): each move to a
# point ends with a step of a pixel.
gnome_shell_pointer_to() { xdotool mousemove $(($1 - 1)) "$2" sleep 0.1 mousemove_relative 1 0; }
desktop_click() { gnome_shell_pointer_to "$1" "$2" && xdotool sleep 0.2 click 1; }
desktop_press() { gnome_shell_pointer_to "$1" "$2" && xdotool sleep 0.2 mousedown 1; }

# GNOME Shell's major version.
gnome_shell_major() { gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\)\..*/\1/p'; }

