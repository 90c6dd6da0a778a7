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

# The source is the installed qt6-base's own version: the host tools that the build uses are
# those of the installed Qt, and the two must be the same release.
source_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
qt_version="$(sed 's/^[0-9]*://; s/[+-].*//' <<<"$source_version")"
mingw_version="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
host_cmake_dir="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
[ -f "$host_cmake_dir/Qt6/Qt6Config.cmake" ] ||
    { echo "No host Qt at $host_cmake_dir (Debian: qt6-base-dev)" >&2; exit 1; }

# Only what the program and its tests use: Core, Gui, Widgets and Test, the windows and offscreen
# platforms, PNG and JPEG. The bundled image libraries make the result depend on nothing of
# Debian's; the WinTab headers are missing from Debian's tarball, hence no tablet events.
qt_options=(
    -static -static-runtime -release -optimize-size -gc-binaries
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-glib -no-feature-vulkan -no-feature-tabletevent
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent
    # Widgets, dialogs and formats the program never shows.
    -no-feature-datetimeedit -no-feature-calendarwidget
    -no-feature-textbrowser -no-feature-splashscreen -no-feature-lcdnumber -no-feature-fontcombobox
    -no-feature-toolbox -no-feature-mdiarea -no-feature-dial
    -no-feature-syntaxhighlighter -no-feature-keysequenceedit
    -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog -no-feature-progressdialog
    -no-feature-errormessage -no-feature-wizard -no-feature-columnview
    -no-feature-datawidgetmapper -no-feature-undoview -no-feature-undogroup -no-feature-undostack
    -no-feature-undocommand -no-feature-treewidget -no-feature-tablewidget
    -no-feature-pdf -no-feature-textodfwriter -no-feature-movie -no-feature-gif
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-feature-ico
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-sessionmanager
    -no-feature-dockwidget -no-feature-scroller
    -no-feature-completer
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
key="$(printf '%s\n' "$source_version" "$mingw_version" "${qt_options[@]}" \
    "$(cat "$here/mingw-w64-x86_64.cmake")" | sha256sum | cut -c1-12)"
cache="${TUMBARIS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tumbaris}"
prefix="$cache/qt-$qt_version-mingw-static-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

work="$cache/qt-build-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
# Qt for Windows keeps the path of the toolchain file it was configured with, for every build
# that uses it: a copy inside the prefix, not the one in this clone, which may move or go.
toolchain="$prefix/mingw-w64-x86_64.cmake"
cp "$here/mingw-w64-x86_64.cmake" "$toolchain"
# Every step stops the build where it fails (set -e does not hold inside a command whose failure
# is handled, as this one's is).
(
    cd "$work" &&
        fetch_source qt6-base-dev . &&
        dpkg-source -x qt6-base_*.dsc source &&
        mkdir build &&
        cd build &&
        ../source/configure -prefix "$prefix" "${qt_options[@]}" -qt-host-path /usr -- -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" &&
        cmake --build . --parallel "$(nproc)" &&
        cmake --install .
) || { echo "Building Qt for Windows failed; the log is above." >&2; exit 1; }
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix" >&3
