#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds build-web/site: the program as a web page, a folder of static files (the page, its
# service worker and manifest, its icons and the picture of the main window it shows while it
# loads, the program's script and WebAssembly, Qt's loader) for any web server, built with
# Debian's emscripten against a Qt for WebAssembly that tools/web/build-qt.sh builds once per
# machine from Debian's own source package; the picture is drawn by the program's own art tool,
# built for Linux in build-host. Debian 13 and newer. TUMBARIS_WEB_TESTS=ON registers the page's
# tests in Chromium too (tests/web); TUMBARIS_LINUX_PROGRAM and TUMBARIS_LINUX_DRAWART name the
# Linux build's program and art generator, which they compare the page with. TUMBARIS_WEB_BENCH=ON
# builds the floor page that tools/bench.sh times the page against instead (build-web/floor-site).
# Each is a preset of CMakePresets.json: web, web-tests, web-bench.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/packages.sh
# shellcheck disable=SC2086
ensure_packages $WEB_BUILD_PACKAGES
. tools/linux-host.sh
build_for_linux tumbaris-drawwindow
qt=$(tools/web/build-qt.sh)
. tools/qt-from-source.sh
preset=web targets=(tumbaris-site)
if [ "${TUMBARIS_WEB_TESTS:-OFF}" = ON ]; then
    preset=web-tests
elif [ "${TUMBARIS_WEB_BENCH:-OFF}" = ON ]; then
    preset=web-bench targets+=(tumbaris_floor-site)
fi
configure_for_qt build-web "$qt" env TUMBARIS_QT_WEB="$qt" cmake --preset "$preset"
EMSDK=$qt/emsdk cmake --build build-web --target "${targets[@]}" -j "$(nproc)"
echo "build-web/site: $(du -sb build-web/site | cut -f1) bytes"
