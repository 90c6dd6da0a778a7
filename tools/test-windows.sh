#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and its tests (tools/windows/build.sh; the first run on a machine also
# builds Qt for Windows, about 27 minutes on two cores) and runs them under Wine on a virtual X
# screen: the Qt Test suites, the program end to end and next to the Linux program
# (tools/linux-host.sh), its manifest, and the same sources built in another folder
# giving the same bytes (tests/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
ensure_packages $WINDOWS_BUILD_PACKAGES $WINDOWS_TEST_PACKAGES
. tools/linux-host.sh
build_for_linux tumbaris
TUMBARIS_WINDOWS_TESTS=ON TUMBARIS_LINUX_PROGRAM=$PWD/build-host/tumbaris tools/windows/build.sh

export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. tests/lib/testlib.sh
start_xvfb
trap 'wineserver -k 2>/dev/null || true; stop_xvfb' EXIT
# The prefix stands for a Windows machine as it comes, with the faces the windows name: Arial
# and Times New Roman from fonts-liberation (1.07 on Debian 12, 2 on Debian 13;
# tests/windows/wine-faces.py says why 1.07 is better), and Windows' own defaults where Wine's
# differ (tests/windows/wine-windows.reg). It is made afresh whenever that set-up changes.
setup=$(cat tests/windows/wine-windows.reg tests/windows/wine-faces.py | sha256sum | cut -c1-12)
if [ "$(cat "$WINEPREFIX/.tumbaris" 2>/dev/null)" != "$setup" ]; then
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    # wineboot may return before the prefix is filled in; the wineserver ends when it is. What it
    # said is shown only when the prefix came out without the programs the set-up runs next.
    wineboot -i >build-windows/wineboot.log 2>&1 || true
    wineserver -w
    if [ ! -f "$WINEPREFIX/drive_c/windows/regedit.exe" ]; then
        echo "FAIL: wineboot did not make the Wine prefix $WINEPREFIX; it said:" >&2
        cat build-windows/wineboot.log >&2
        exit 1
    fi
    wine 'C:\windows\regedit.exe' /S "$(winepath -w tests/windows/wine-windows.reg)"
    /usr/bin/python3 tests/windows/wine-faces.py /usr/share/fonts/truetype/liberation \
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

ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
