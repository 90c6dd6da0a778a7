#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
ensure_build_depends
# shellcheck disable=SC2086
ensure_packages $RUN_PACKAGES
# Wayland's title bar of the program's own needs two headers from Debian's source package; without
# them the program is built with Qt's title bar.
TUMBARIS_QTWAYLAND_SOURCE=$(tools/qtwayland-headers.sh) || TUMBARIS_QTWAYLAND_SOURCE=""
export TUMBARIS_QTWAYLAND_SOURCE
cmake --preset run >/dev/null
cmake --build build --target tumbaris -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Built build/tumbaris, but there is no display here to show it on."
    echo "Start it from a desktop session, or on a virtual screen: xvfb-run build/tumbaris"
    exit 1
fi
exec build/tumbaris
