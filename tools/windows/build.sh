#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds build-windows/tumbaris.exe: one self-contained 64-bit Windows program, cross-compiled
# with MinGW-w64 against a static Qt that tools/windows/build-qt.sh builds once per machine from
# Debian's own source package. TUMBARIS_WINDOWS_TESTS=ON builds the test executables as well.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/packages.sh
# shellcheck disable=SC2086
ensure_packages $WINDOWS_BUILD_PACKAGES
qt=$(tools/windows/build-qt.sh)
. tools/qt-from-source.sh
preset=windows
[ "${TUMBARIS_WINDOWS_TESTS:-OFF}" = ON ] && preset=windows-tests
configure_for_qt build-windows "$qt" env TUMBARIS_QT_WINDOWS="$qt" cmake --preset "$preset"
if [ "${TUMBARIS_WINDOWS_TESTS:-OFF}" = ON ]; then
    cmake --build build-windows -j "$(nproc)"
else
    cmake --build build-windows --target tumbaris -j "$(nproc)"
fi
echo "build-windows/tumbaris.exe: $(stat -c %s build-windows/tumbaris.exe) bytes"
