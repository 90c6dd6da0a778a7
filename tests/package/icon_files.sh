#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows and macOS icon files parse with other tools than the one that wrote them, and hold
# the sizes those systems ask for.
# usage: icon_files.sh ASSETS_DIR
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
assets=$1
ico=$(icotool -l "$assets/tumbaris.ico") || fail "icotool cannot read tumbaris.ico"
for size in 16 32 48 64 128 256; do
    grep -q -- "--width=$size --height=$size --bit-depth=32" <<<"$ico" || fail "tumbaris.ico lacks ${size}x$size"
done
icns=$(icns2png -l "$assets/tumbaris.icns" 2>&1) || fail "icns2png cannot read tumbaris.icns"
for size in 16 32 48 128 256; do
    grep -q " ${size}x$size 32-bit icon" <<<"$icns" || fail "tumbaris.icns lacks ${size}x$size: $icns"
done
echo "tumbaris.ico and tumbaris.icns parse, with every size"
