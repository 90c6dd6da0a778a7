#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Linux program's client area, grabbed on a virtual X screen of its own (no window manager,
# 100 %) at start and with a rolled name, into FOLDER/linux-start.ppm and linux-rolled.ppm: what
# the web page's test compares the page with.
# usage: linux_window_grabs.sh PATH_TO_LINUX_TUMBARIS FOLDER
set -euo pipefail
here="$(dirname "$(realpath "$0")")"
. "$here/../lib/testlib.sh"
. "$here/../lib/window_grabs.sh"
linux=$(realpath "$1")
folder=$2
test_begin "$0" "$@"
start_xvfb 1024x768x24

rm -f "$folder"/linux-{start,rolled}.ppm
grab_program linux env -u QT_QPA_FONTDIR QT_QPA_PLATFORM=xcb "$linux"
mkdir -p "$folder"
cp "$TEST_DIR"/linux-{start,rolled}.ppm "$folder/"
echo "the Linux program's window grabbed at start and with a rolled name into $folder"
