#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The same sources give the same Debian package: the sources are copied into two folders of
# different names and lengths, each is configured, built and packaged on its own, a while apart
# (with nothing set in the environment), and the two .deb files (and the -dbgsym packages) must be byte for byte the same. Where they
# differ, the differing files inside are named.
# usage: reproducible_deb.sh SOURCE_DIR [CMAKE_OPTION...]
set -euo pipefail
source=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# The packages' dates are the changelog's (the build sees to that), not the build's.
unset SOURCE_DATE_EPOCH

build() { # FOLDER: a copy of the sources, built and packaged; the packages land in FOLDER/out
    local folder=$1
    mkdir -p "$folder"
    (cd "$source" && find . \( -path './build*' -o -path ./.git \) -prune -o -type f -print0 |
        xargs -0 cp --parents -t "$folder")
    cmake -S "$folder" -B "$folder/b" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr "$@" >/dev/null
    cmake --build "$folder/b" -j "$(nproc)" >/dev/null
    (cd "$folder/b" && cpack -G DEB -B "$folder/out" >/dev/null)
}
build "$work/first" "$@"
build "$work/second-folder-of-another-length" "$@"

same=1
for package in "$work"/first/out/*.deb "$work"/first/out/*.ddeb; do
    other="$work/second-folder-of-another-length/out/$(basename "$package")"
    if cmp -s "$package" "$other"; then
        echo "$(basename "$package"): the same bytes ($(sha256sum <"$package" | cut -c1-16)…)"
        continue
    fi
    same=0
    echo "$(basename "$package") differs:" >&2
    mkdir -p "$work/a" "$work/b"
    dpkg-deb -R "$package" "$work/a/$(basename "$package")"
    dpkg-deb -R "$other" "$work/b/$(basename "$package")"
    diff -r "$work/a" "$work/b" >&2 || true
done
[ "$same" -eq 1 ] || fail "two builds of the same sources packaged different bytes"
