#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The same sources give the same tumbaris.exe: the sources are copied into a folder of another
# name and length, the program is built there with the same Qt for Windows, and the result must
# be byte for byte the given one.
# usage: reproducible_exe.sh QT_FOR_WINDOWS SOURCE_DIR TUMBARIS_EXE
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
qt=$1
source=$(realpath "$2")
exe=$(realpath "$3")
copy="$TEST_DIR/another-folder-for-the-same-sources"
mkdir -p "$copy"
(cd "$source" && find . \( -path './build*' -o -path ./.git \) -prune -o -type f -print0 |
    xargs -0 cp --parents -t "$copy")
"$qt/bin/qt-cmake" -S "$copy" -B "$copy/b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$copy/b" --target tumbaris >/dev/null
if ! cmp "$exe" "$copy/b/tumbaris.exe"; then
    objdump -p "$exe" >"$TEST_DIR/first.txt"
    objdump -p "$copy/b/tumbaris.exe" >"$TEST_DIR/second.txt"
    diff "$TEST_DIR/first.txt" "$TEST_DIR/second.txt" | head -20 >&2
    echo "FAIL: two builds of the same sources made different programs" >&2
    exit 1
fi
echo "tumbaris.exe: the same bytes from another folder ($(sha256sum <"$exe" | cut -c1-16)…)"
