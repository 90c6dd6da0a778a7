#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and its tests (tools/windows.sh; the first run on a machine also
# builds Qt for Windows, about 27 minutes on two cores) and runs them under Wine on a virtual X
# screen, then the program itself end to end; checks its manifest, and that the same sources
# built in another folder give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
ensure_packages $WINDOWS_BUILD_PACKAGES $WINDOWS_TEST_PACKAGES
TUMBARIS_WINDOWS_TESTS=ON tools/windows.sh

export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. tests/xvfb.sh
start_xvfb
trap 'wineserver -k 2>/dev/null || true; stop_xvfb' EXIT
if [ ! -f "$WINEPREFIX/.tumbaris" ]; then
    wineboot -i >/dev/null 2>&1
    # Wine has none of the faces the windows name. Its substitutes map them to faces with the
    # same widths (Liberation for Arial and Times New Roman; DejaVu Sans for the screen face
    # MS Sans Serif, as on Linux), so that texts take the room they were designed for.
    wine regedit /S "$(winepath -w tests/wine-fonts.reg)"
    wineserver -w
    touch "$WINEPREFIX/.tumbaris"
fi

# The offscreen platform of Qt for Windows reads faces from one folder, and has none of its own.
fonts=build-windows/test-fonts
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/Liberation{Sans,Serif}-*.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$fonts/"
export QT_QPA_FONTDIR="$PWD/$fonts"

tools/ctest-strict.sh build-windows
tests/windows_manifest.sh build-windows/tumbaris.exe
tests/e2e_wine.sh build-windows/tumbaris.exe
# The same sources, built in another folder, give the same bytes.
tests/reproducible_exe.sh "$(tools/windows/build-qt.sh)" . build-windows/tumbaris.exe
