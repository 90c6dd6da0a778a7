# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests that drive the program through its accessibility interface, inside their
# D-Bus session (test_begin --dbus): `atspi MODE...` runs atspi_wayland.py, and accessibility_on
# brings up the accessibility bus before the program starts, as on a desktop (were it started on
# demand beside the program, Qt could see its owner appear while still looking the name up, and
# warn).
_atspi_here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
atspi() {
    /usr/bin/python3 "$_atspi_here/atspi_wayland.py" "$1" \
        "$_atspi_here/../../names/SyllableTables.h" "${@:2}"
}
accessibility_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null || fail "no accessibility bus"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
