#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
ensure_packages $BUILD_PACKAGES $TEST_PACKAGES
qtwayland_headers=$(tools/qtwayland-headers.sh)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DTUMBARIS_QTWAYLAND_SOURCE="$qtwayland_headers" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build -j "$(nproc)"
# A test that fails is run once more: every stream is seeded, so a fault of the program fails
# twice, while the rare hiccup of a loaded virtual X server (seen once in some fifty runs of the
# X11 event-stream test, and not reproduced since) does not turn the whole run red.
ctest --test-dir build --output-on-failure -j "$(nproc)" --repeat until-pass:2

# The same suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DTUMBARIS_QTWAYLAND_SOURCE="$qtwayland_headers" -DTUMBARIS_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-asan -j "$(nproc)"
ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --repeat until-pass:2

# The Windows program and its tests, under Wine (the first run on a machine builds Qt for Windows).
tools/test-windows.sh
