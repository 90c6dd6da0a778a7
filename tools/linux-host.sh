# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, after packages.sh and from the project's folder, by the builds and tests for the other
# platforms, which need programs of the project's own built for Linux: the art tool that draws the
# web page's picture of the main window, and the Linux program and art generator that the Windows
# program and the page are compared with. They are built in build-host (Release, without tests),
# whether or not tools/test.sh has built build/, so that each part of the test command also runs
# alone in a fresh clone.

# build_for_linux TARGET...: those targets in build-host, with what building them needs installed.
build_for_linux() {
    ensure_build_depends
    ensure_packages cmake ninja-build
    cmake -S . -B build-host -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-host --target "$@" -j "$(nproc)" >/dev/null
}
