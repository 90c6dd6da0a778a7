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
ensure_packages --no-install-recommends $SHELL_TEST_PACKAGES
TUMBARIS_QTWAYLAND_SOURCE=$(tools/qtwayland-headers.sh)
export TUMBARIS_QTWAYLAND_SOURCE
cmake --preset test >/dev/null
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake --preset sanitize >/dev/null
cmake --build build-asan -j "$(nproc)"
# The full unwinder, so that a leak inside a library shows the function that made it, which is
# what tests/lsan.supp names (the fast one stops at the first frame of a library without frame
# pointers; and the EGL driver of Qt's Wayland plugin is unloaded before the leak check, so only
# the full unwinder reaches libEGL, its caller).
# Without __tls_get_addr intercepted: up to GCC 13, the interceptor takes a block of a thread's
# dynamic TLS that happens to start 16 bytes into a page for one with glibc 2.19's header, reads
# the words before it as the block's place and size, and the leak check's tracer dies on them at
# exit ("Tracer caught signal 11", exit 1), seen once on Debian 12 under load.
ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
