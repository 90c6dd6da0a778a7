#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The files of an installation where desktops and man look for them, under ROOT (a /usr-like
# prefix): the program, its desktop entry (valid), metainfo, manual pages (MANUAL_SUFFIX: .gz in
# the Debian package), copyright and icons (each of its size).
# usage: installed_files.sh ROOT [MANUAL_SUFFIX]
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
root=$1
manual=${2:-}
id=org.tumbaris.Tumbaris
for f in bin/tumbaris share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/man/man1/tumbaris.1$manual share/man/ru/man1/tumbaris.1$manual \
    share/doc/tumbaris/copyright \
    share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$id.png; do
    [ -f "$root/$f" ] || fail "missing $f under $root"
done
[ -x "$root/bin/tumbaris" ] || fail "$root/bin/tumbaris is not executable"
icon=$(identify -format '%wx%h' "$root/share/icons/hicolor/48x48/apps/$id.png")
[ "$icon" = 48x48 ] || fail "the 48x48 icon is $icon"
desktop-file-validate "$root/share/applications/$id.desktop"
