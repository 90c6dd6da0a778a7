#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and its tests (tools/windows/build.sh; the first run on a machine also
# builds Qt for Windows, about 27 minutes on two cores) and runs them under Wine on a virtual X
# screen, then the program itself end to end and next to the Linux program (build/tumbaris, which
# tools/test.sh builds first); checks its manifest, and that the same sources built in another
# folder give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
ensure_packages $WINDOWS_BUILD_PACKAGES $WINDOWS_TEST_PACKAGES
TUMBARIS_WINDOWS_TESTS=ON tools/windows/build.sh

export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. tests/xvfb.sh
start_xvfb
trap 'wineserver -k 2>/dev/null || true; stop_xvfb' EXIT
# The prefix stands for a Windows machine as it comes, with the faces the windows name: Arial
# and Times New Roman from fonts-liberation (1.07 on Debian 12, 2 on Debian 13; tests/wine-faces.py
# says why 1.07 is better), and Windows' own defaults where Wine's differ (tests/wine-windows.reg).
# It is made afresh whenever that set-up changes.
setup=$(cat tests/wine-windows.reg tests/wine-faces.py | sha256sum | cut -c1-12)
if [ "$(cat "$WINEPREFIX/.tumbaris" 2>/dev/null)" != "$setup" ]; then
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wine regedit /S "$(winepath -w tests/wine-windows.reg)"
    /usr/bin/python3 tests/wine-faces.py /usr/share/fonts/truetype/liberation \
        "$WINEPREFIX/drive_c/windows/Fonts"
    wineserver -w
    echo "$setup" >"$WINEPREFIX/.tumbaris"
fi

# The offscreen platform of Qt for Windows reads faces from one folder, and has none of its own.
fonts=build-windows/test-fonts
mkdir -p "$fonts"
cp "$LIBERATION2_DIR"/Liberation{Sans,Serif}-*.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$fonts/"
export QT_QPA_FONTDIR="$PWD/$fonts"

tools/ctest-strict.sh build-windows
tests/windows_manifest.sh build-windows/tumbaris.exe \
    "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)"
# Windows runs a face's TrueType instructions in full; FreeType, which draws Wine's text, does
# that only in its classic mode, and otherwise leaves small bold stems thin.
export FREETYPE_PROPERTIES="truetype:interpreter-version=35"
tests/e2e_wine.sh build-windows/tumbaris.exe
tests/wine_matches_linux.sh build/tumbaris build-windows/tumbaris.exe
# The same sources, built in another folder, give the same bytes.
tests/reproducible_exe.sh "$(tools/windows/build-qt.sh)" . build-windows/tumbaris.exe
