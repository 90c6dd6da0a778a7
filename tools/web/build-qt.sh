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

. "$here/../qt-from-source.sh"
emscripten_version="$(dpkg-query -W -f='${Version}' emscripten)"

# What else a page would download for nothing: widgets and views that no window of the program
# has, models, settings, processes, plugins loaded from files, shared memory, touch gestures,
# tablets, line editing (no window takes text) and the style's animations. Together they cut the
# WebAssembly by 1.2 MB, 474 KB with gzip (docs/performance.md).
qt_unused_in_page=(
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-tabbar
    -no-feature-listview -no-feature-treeview -no-feature-tableview
    -no-feature-spinbox -no-feature-combobox -no-feature-toolbar -no-feature-splitter
    -no-feature-textedit -no-feature-stackedwidget -no-feature-statusbar -no-feature-whatsthis
    -no-feature-statustip -no-feature-picture -no-feature-imageformat_bmp -no-feature-formlayout
    -no-feature-inputdialog -no-feature-filesystemmodel -no-feature-filesystemwatcher
    -no-feature-settings -no-feature-process -no-feature-library -no-feature-commandlineparser
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-proxymodel
    -no-feature-stringlistmodel -no-feature-standarditemmodel -no-feature-gestures
    -no-feature-tabletevent -no-feature-desktopservices -no-feature-lineedit -no-feature-animation
)
# Only what the program uses: Core, Gui and Widgets, the wasm platform (which draws through WebGL),
# PNG and JPEG, single-threaded (a page needs no cross-origin isolation then), without the widgets,
# dialogs and formats that it never shows, the MIME database (it looks up no MIME types) and the
# unrolled SHA-3, all of which the page would download.
qt_options=(
    -static -release -optimize-size
    -nomake examples -nomake tests
    -no-feature-thread -no-feature-network -no-feature-sql -no-feature-concurrent
    -no-feature-printsupport -no-feature-xml
    -no-dbus -no-icu -no-glib
    "${qt_unused_features[@]}"
    -no-feature-mimetype-database -no-feature-sha3-fast
    "${qt_unused_in_page[@]}"
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
)
# Qt for WebAssembly carries its own faces, DejaVu Sans and Sans Mono, into every page. They keep
# the letters that Qt's texts and the windows can show, the same as the program's own faces
# (packaging/web/CMakeLists.txt): Latin and basic Cyrillic with their punctuation. Sans Mono
# stays a face, since Qt stops reading its faces at the first that is missing, with ASCII only:
# nothing of the program is set in it.
sans_letters=U+0020-007E,U+00A0-00FF,U+0400-045F,U+2000-206F,U+2116
mono_letters=U+0020-007E
# Qt's styles carry some 240 pictures for icons (of files, drives, dock and title bar buttons,
# message boxes) that a window takes only when it asks its style for one, which no window of the
# program does: 400 KB that barely compress. One of each set stays, for the set to stay a set, and
# the frame of a group box, which Fusion draws with one of them.
kept_style_pictures='fusion_groupbox|closedock-macstyle-10|fusion_closedock-10'
qt_prepare_source() {
    sed -i -E "/^ *\"styles\/images\/[^\"]+\.png\"\$/{/$kept_style_pictures/!d}" \
        src/widgets/CMakeLists.txt || return 1
    local face
    for face in DejaVuSans:$sans_letters DejaVuSansMono:$mono_letters; do
        pyftsubset "src/3rdparty/wasm/${face%%:*}.ttf" --unicodes="${face#*:}" \
            --layout-features='*' --output-file="src/3rdparty/wasm/${face%%:*}.subset.ttf" &&
            mv "src/3rdparty/wasm/${face%%:*}.subset.ttf" "src/3rdparty/wasm/${face%%:*}.ttf" ||
            return 1
    done
}
qt_cached wasm "$emscripten_version" "${qt_options[@]}" "emsdk in the prefix" \
    "faces $sans_letters $mono_letters" "style pictures $kept_style_pictures"
# Qt's configure takes emscripten from an emsdk folder (EMSDK, its .emscripten naming the
# emscripten root under upstream/emscripten): a folder of that shape over Debian's emscripten,
# inside the prefix, since every build with this Qt finds its compiler there.
emsdk="$qt_prefix/emsdk"
mkdir -p "$emsdk/upstream"
ln -s /usr/share/emscripten "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
export EMSDK="$emsdk"
qt_build "Qt for WebAssembly" -platform wasm-emscripten "${qt_options[@]}"
