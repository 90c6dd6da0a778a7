#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as users get it: installed by `cmake --install` into a scratch prefix, and packaged
# by `cpack -G DEB` and unpacked into a scratch root. Each must carry its files and metadata, and
# each installed binary must start, roll a name and exit cleanly.
# usage: installed.sh BUILD_DIR APP_ID
set -euo pipefail
build=$(realpath "$1")
id=$2
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect_files() { # ROOT: the files of an installation under ROOT (a /usr-like prefix)
    local root=$1 f
    for f in bin/tumbaris share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/man/man1/tumbaris.1.gz share/man/ru/man1/tumbaris.1.gz \
        share/doc/tumbaris/changelog.gz share/doc/tumbaris/copyright \
        share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$id.png; do
        [ -f "$root/$f" ] || fail "missing $f under $root"
    done
    [ -x "$root/bin/tumbaris" ] || fail "$root/bin/tumbaris is not executable"
    local icon=$(identify -format '%wx%h' "$root/share/icons/hicolor/48x48/apps/$id.png")
    [ "$icon" = 48x48 ] || fail "the 48x48 icon is $icon"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
expect_files "$work/prefix"
"$here/e2e_x11.sh" "$work/prefix/bin/tumbaris"

(cd "$work" && cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
# The program stripped, its debug symbols in a package of their own, found by its build id.
build_id=$(readelf -n "$build/tumbaris" | awk '/Build ID/ {print $3}')
debug_files=$(dpkg-deb -c "$work"/deb/tumbaris-dbgsym_*.ddeb)
grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$debug_files" ||
    fail "no debug symbols for build id $build_id"
[ "$(dpkg-deb -f "$deb" Package)" = tumbaris ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 qt6-qpa-plugins \
    'fonts-liberation (>= 1:2) | fonts-liberation2'; do
    grep -qF "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = misc ] || fail "section"
# Debian's own checks, pedantic ones and informational ones included.
lintian --pedantic --display-info --fail-on error,warning,info --tag-display-limit 0 "$deb" ||
    fail "lintian finds fault with the package"
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/tumbaris" | grep ", stripped" >/dev/null || fail "the packaged program is not stripped"
expect_files "$work/root/usr"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
"$here/e2e_x11.sh" "$work/root/usr/bin/tumbaris"
