#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows and macOS icon files parse with other tools than the one that wrote them, and hold
# the sizes those systems ask for.
# usage: icon_files.sh ASSETS_DIR
set -euo pipefail
assets=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
ico=$(icotool -l "$assets/tumbaris.ico") || fail "icotool cannot read tumbaris.ico"
for size in 16 32 48 64 128 256; do
    grep -q -- "--width=$size --height=$size --bit-depth=32" <<<"$ico" || fail "tumbaris.ico lacks ${size}x$size"
done
icns=$(icns2png -l "$assets/tumbaris.icns" 2>&1) || fail "icns2png cannot read tumbaris.icns"
grep -q "'ic08' 256x256 32-bit" <<<"$icns" || fail "tumbaris.icns lacks its 256x256 picture: $icns"
for element in icp6 ic07; do # PNG-coded 64 and 128 px, which libicns lists without decoding
    grep -q "'$element'" <<<"$icns" || fail "tumbaris.icns lacks $element"
done
echo "tumbaris.ico and tumbaris.icns parse, with every size"
