#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures into a folder, and packs the icon's sizes into the .ico (icoutils:
# every size PNG-coded, as Windows 10 reads them) and the .icns (icnsutils: the sizes the format
# has slots for).
# usage: redraw.sh PATH_TO_DRAWART OUTPUT_FOLDER
set -euo pipefail
drawart=$1
out=$2
sizes=$(mktemp -d)
trap 'rm -rf "$sizes"' EXIT
"$drawart" "$out" "$sizes"
ico=()
for size in 16 32 48 64 128 256; do ico+=(-r "$sizes/$size.png"); done
icotool -c -o "$out/tumbaris.ico" "${ico[@]}"
png2icns "$out/tumbaris.icns" "$sizes"/{16,32,48,128,256}.png >/dev/null
