#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's Wayland title bar is a plugin of Qt's Wayland client, whose plugin interface lives
# in two private headers that no Debian package installs. This takes them from Debian's source
# package of the very version installed (qt6-wayland), once, into a cache, and prints the folder
# that holds them (give it to CMake as TUMBARIS_QTWAYLAND_SOURCE).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
. "$here/packages.sh"
version=$(dpkg-query -W -f='${Version}' libqt6waylandclient6)
upstream=${version#*:}
upstream=${upstream%%[-+]*}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tumbaris
dest=$cache/qtwayland-$upstream-headers
headers=(src/client/qwaylandabstractdecoration_p.h src/client/qwaylanddecorationplugin_p.h)
if [ ! -f "$dest/${headers[1]}" ]; then
    ensure_packages dpkg-dev
    mkdir -p "$cache/src"
    tarball=$cache/src/qt6-wayland_$upstream.orig.tar.xz
    if [ ! -f "$tarball" ]; then
        ensure_deb_src
        (cd "$cache/src" && apt-get source --download-only "qt6-wayland=$version" >&2)
    fi
    mkdir -p "$dest"
    tar -xf "$tarball" -C "$dest" --strip-components=1 \
        "${headers[@]/#/qtwayland-everywhere-src-$upstream/}" \
        "qtwayland-everywhere-src-$upstream/.cmake.conf"
fi
echo "$dest"
