#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's picture files into a folder (the emblem and the icon), and packs the icon's
# sizes into the .ico (icoutils: every size PNG-coded, as Windows 10 reads them) and the .icns
# (icnsutils: the sizes the format has slots for); and the windows' drawings at 100 %, the tests'
# reference pictures, into another.
# usage: redraw.sh PATH_TO_DRAWART ASSETS_FOLDER REFERENCE_FOLDER
set -euo pipefail
drawart=$1
out=$2
references=$3
sizes=$(mktemp -d)
trap 'rm -rf "$sizes"' EXIT
"$drawart" "$out" "$sizes"
"$drawart" --references "$references"
ico=()
for size in 16 32 48 64 128 256; do ico+=(-r "$sizes/$size.png"); done
icotool -c -o "$out/tumbaris.ico" "${ico[@]}"
png2icns "$out/tumbaris.icns" "$sizes"/{16,32,48,128,256}.png >/dev/null
