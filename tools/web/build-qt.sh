#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static, single-threaded Qt for WebAssembly from Debian's own qt6-base source package
# with Debian's emscripten, once per machine, into a cache folder outside the work tree; prints
# that folder. Its name carries the Qt version and a digest of what the build depends on (the
# exact source version, emscripten's version, the options below), so a change to any of them
# builds afresh. Debian 13 and newer (Debian 12's emscripten is too old for Qt 6).
# The folder is all it prints on standard output; every message goes to standard error.
set -euo pipefail
exec 3>&1 1>&2
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../packages.sh"
# shellcheck disable=SC2086
ensure_packages $WEB_BUILD_PACKAGES

source_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
qt_version="$(sed 's/^[0-9]*://; s/[+-].*//' <<<"$source_version")"
emscripten_version="$(dpkg-query -W -f='${Version}' emscripten)"
host_cmake_dir="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"

# Only what the program uses: Core, Gui and Widgets, the wasm platform (which draws through WebGL),
# PNG and JPEG, single-threaded (a page needs no cross-origin isolation then).
qt_options=(
    -static -release -optimize-size
    -nomake examples -nomake tests
    -no-feature-thread -no-feature-network -no-feature-sql -no-feature-concurrent
    -no-feature-printsupport -no-feature-xml
    -no-dbus -no-icu -no-glib
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
)
key="$(printf '%s\n' "$source_version" "$emscripten_version" "${qt_options[@]}" "$(cat "$0")" |
    sha256sum | cut -c1-12)"
cache="${TUMBARIS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tumbaris}"
prefix="$cache/qt-$qt_version-wasm-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

work="$cache/qt-wasm-build-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
# Qt's configure takes emscripten from an emsdk folder (EMSDK, its .emscripten naming the
# emscripten root under upstream/emscripten): a folder of that shape over Debian's emscripten,
# inside the prefix, since every build with this Qt finds its compiler there.
emsdk="$prefix/emsdk"
mkdir -p "$emsdk/upstream"
ln -s /usr/share/emscripten "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
export EMSDK="$emsdk"
(
    cd "$work" &&
        fetch_source qt6-base-dev . &&
        dpkg-source -x qt6-base_*.dsc source &&
        mkdir build &&
        cd build &&
        ../source/configure -prefix "$prefix" -platform wasm-emscripten "${qt_options[@]}" \
            -qt-host-path /usr -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" &&
        cmake --build . --parallel "$(nproc)" &&
        cmake --install .
) || { echo "Building Qt for WebAssembly failed; the log is above." >&2; exit 1; }
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix" >&3
