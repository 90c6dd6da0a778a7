#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's Wayland title bar is a plugin of Qt's Wayland client, whose plugin interface lives
# in two private headers. Debian 13 packages them (qt6-wayland-private-dev): there this installs
# that package and prints nothing, and CMake finds the headers itself. Debian 12 has no such
# package: there this takes them from Debian's source package of the very version installed
# (qt6-wayland), once, into a cache, and prints the folder that holds them (give it to CMake as
# TUMBARIS_QTWAYLAND_SOURCE). That folder is all it prints on standard output; every message, its
# own and its tools', goes to standard error.
set -euo pipefail
exec 3>&1 1>&2
here=$(dirname "$(realpath "$0")")
. "$here/packages.sh"
if [ -n "$WAYLAND_PRIVATE_PACKAGES" ]; then
    # shellcheck disable=SC2086
    ensure_packages $WAYLAND_PRIVATE_PACKAGES
    exit 0
fi
ensure_packages dpkg-dev libqt6waylandclient6
version=$(dpkg-query -W -f='${source:Version}' libqt6waylandclient6)
upstream=${version#*:}
upstream=${upstream%%[-+]*}
cache=${TUMBARIS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tumbaris}
dest=$cache/qtwayland-$upstream-headers
# And the copy of the xdg-shell protocol that Qt was built with, for classes of the same layout.
headers=(src/client/qwaylandabstractdecoration_p.h src/client/qwaylanddecorationplugin_p.h
    src/3rdparty/protocol/xdg-shell.xml)
if [ ! -f "$dest/.complete" ] || [ ! -f "$dest/src/3rdparty/protocol/xdg-shell.xml" ]; then
    mkdir -p "$cache/src"
    tarball=$cache/src/qt6-wayland_$upstream.orig.tar.xz
    [ -f "$tarball" ] || fetch_source libqt6waylandclient6 "$cache/src"
    rm -rf "$dest"
    mkdir -p "$dest"
    tar -xf "$tarball" -C "$dest" --strip-components=1 \
        "${headers[@]/#/qtwayland-everywhere-src-$upstream/}" \
        "qtwayland-everywhere-src-$upstream/.cmake.conf"
    touch "$dest/.complete"
fi
echo "$dest" >&3
