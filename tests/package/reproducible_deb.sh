#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The same sources give the same Debian packages. The source package is made again from the
# project's files, and the binary packages are built again from it, in a folder of another name
# and length, minutes after the first build (tools/deb.sh's, in DEB_DIR), with another umask, time
# zone and locale; every package must be byte for byte the first one. Where two differ, the
# differing files inside are named.
# usage: reproducible_deb.sh SOURCE_DIR DEB_DIR
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
source=$(realpath "$1")
first=$(realpath "$2")
# Every date inside comes from the changelog, whatever the build is told.
unset SOURCE_DATE_EPOCH

second=$TEST_DIR/a-second-folder-of-another-length
(
    umask 0002
    export TZ=XYZ-14 LC_ALL=C.UTF-8 LANG=C.UTF-8
    "$source/tools/deb.sh" "$second" >"$TEST_DIR/build.log" 2>&1 || { cat "$TEST_DIR/build.log" >&2; exit 1; }
) || fail "the second build failed"

same=1
for package in "$first"/*.dsc "$first"/*.tar.xz "$first"/*.deb; do
    other="$second/$(basename "$package")"
    [ -f "$other" ] || fail "the second build made no $(basename "$package")"
    if cmp -s "$package" "$other"; then
        echo "$(basename "$package"): the same bytes ($(sha256sum <"$package" | cut -c1-16)…)"
        continue
    fi
    same=0
    echo "$(basename "$package") differs:" >&2
    case $package in
    *.deb)
        mkdir -p "$TEST_DIR/a" "$TEST_DIR/b"
        dpkg-deb -R "$package" "$TEST_DIR/a/$(basename "$package")"
        dpkg-deb -R "$other" "$TEST_DIR/b/$(basename "$package")"
        diff -r "$TEST_DIR/a" "$TEST_DIR/b" >&2 || true
        ;;
    *.tar.xz) diff <(tar -tvJf "$package") <(tar -tvJf "$other") >&2 || true ;;
    *) diff "$package" "$other" >&2 || true ;;
    esac
done
[ "$same" -eq 1 ] || fail "two builds of the same sources made different packages"
