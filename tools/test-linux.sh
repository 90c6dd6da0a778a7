#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux half of the test command: installs what is missing, builds the program with its tests
# and runs them, then the same suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
ensure_build_depends
# shellcheck disable=SC2086
ensure_packages $RUN_PACKAGES $TEST_PACKAGES
ensure_packages --no-install-recommends $KWIN_TEST_PACKAGES
TUMBARIS_QTWAYLAND_SOURCE=$(tools/qtwayland-headers.sh)
export TUMBARIS_QTWAYLAND_SOURCE
cmake --preset test >/dev/null
cmake --build build -j "$(nproc)"
tools/ctest-strict.sh build

cmake --preset sanitize >/dev/null
cmake --build build-asan -j "$(nproc)"
# The full unwinder, so that a leak inside a library shows the function that made it, which is
# what tests/lsan.supp names (the fast one stops at the first frame of a library without frame
# pointers; and the EGL driver of Qt's Wayland plugin is unloaded before the leak check, so only
# the full unwinder reaches libEGL, its caller).
ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    tools/ctest-strict.sh build-asan
