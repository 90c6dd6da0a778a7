#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as a web page and its tests (tools/web/build.sh; the first run on a machine
# also builds Qt for WebAssembly) and runs them in Debian's Chromium, Firefox ESR and WebKitGTK
# (tests/web), the page beside the Linux build's program and art (tools/linux-host.sh). Debian 13
# and newer: Debian 12's emscripten is too old for Qt 6, and there this says so and tests nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
if [ "$DEBIAN_RELEASE" = 12 ]; then
    echo "The web page is built and tested on Debian 13 and newer (Debian 12's emscripten is too" \
        "old for Qt 6): not here." >&2
    exit 0
fi
# shellcheck disable=SC2086
ensure_packages $WEB_BUILD_PACKAGES $WEB_TEST_PACKAGES
. tools/linux-host.sh
build_for_linux tumbaris tumbaris-drawart
TUMBARIS_WEB_TESTS=ON TUMBARIS_LINUX_PROGRAM=$PWD/build-host/tumbaris \
    TUMBARIS_LINUX_DRAWART=$PWD/build-host/tumbaris-drawart tools/web/build.sh
ctest --test-dir build-web --output-on-failure -j "$(nproc)"
