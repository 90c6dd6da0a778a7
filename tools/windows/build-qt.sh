#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source package, once per
# machine, into a cache folder outside the work tree; prints that folder. The folder's name
# carries the Qt version and a digest of what the build depends on (the exact source version,
# the MinGW compiler's version, the options below), so a change to any of them builds afresh.
# The folder is all it prints on standard output; every message goes to standard error.
set -euo pipefail
exec 3>&1 1>&2
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../packages.sh"
# shellcheck disable=SC2086
ensure_packages $WINDOWS_BUILD_PACKAGES

. "$here/../qt-from-source.sh"
mingw_version="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"

# Only what the program and its tests use: Core, Gui, Widgets and Test, the windows and offscreen
# platforms, PNG and JPEG. The bundled image libraries make the result depend on nothing of
# Debian's; the WinTab headers are missing from Debian's tarball, hence no tablet events.
qt_options=(
    -static -static-runtime -release -optimize-size -gc-binaries
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-glib -no-feature-vulkan -no-feature-tabletevent
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent
    "${qt_unused_features[@]}"
    # No built-in MIME database (the program looks up no MIME types; its gzip header carried the
    # time of Qt's build into every exe) and the compact SHA-3 instead of the unrolled one.
    -no-feature-mimetype-database -no-feature-sha3-fast
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
)
qt_at_least() { [ "$(printf '%s\n' "$1" "$qt_version" | sort -V | head -n 1)" = "$1" ]; }
# Qt 6.7 and newer build the Windows 11 style into the Windows styles' plugin whatever the
# features say, and it draws its shadows with QGraphicsEffect, which needs QGraphicsView.
if ! qt_at_least 6.7; then
    qt_options+=(-no-feature-graphicseffect -no-feature-graphicsview)
fi
# Qt 6.5 and newer can compile each module as a few large sources: two thirds of the time on two
# cores (31 minutes against 46 for Qt 6.8).
if qt_at_least 6.5; then
    qt_options+=(-unity-build)
fi
qt_cached mingw-static "$mingw_version" "${qt_options[@]}" "$(cat "$here/mingw-w64-x86_64.cmake")"
# Qt for Windows keeps the path of the toolchain file it was configured with, for every build
# that uses it: a copy inside the prefix, not the one in this clone, which may move or go.
toolchain="$qt_prefix/mingw-w64-x86_64.cmake"
cp "$here/mingw-w64-x86_64.cmake" "$toolchain"
qt_cmake_options=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
qt_build "Qt for Windows" "${qt_options[@]}"
