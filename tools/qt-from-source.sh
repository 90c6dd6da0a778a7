# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after packages.sh, by the scripts that build a Qt of their own from Debian's qt6-base
# source package (tools/windows/build-qt.sh, tools/web/build-qt.sh), once per machine, into a
# cache folder outside the work tree. The source is the installed qt6-base's own version: the
# build uses the installed Qt's host tools, and the two must be the same release.
qt_source_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
qt_version="$(sed 's/^[0-9]*://; s/[+-].*//' <<<"$qt_source_version")"
qt_host_cmake_dir="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
[ -f "$qt_host_cmake_dir/Qt6/Qt6Config.cmake" ] ||
    { echo "No host Qt at $qt_host_cmake_dir (Debian: qt6-base-dev)" >&2; exit 1; }

# Widgets, dialogs and formats the program never shows, left out of every Qt of our own.
qt_unused_features=(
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
)

# qt_cached KIND INPUT...: the cache folder for a Qt of that kind, qt_prefix, named by the Qt
# version and a digest of the source version and the inputs (the compiler's version, the options),
# so that a change to any of them builds afresh. Where that Qt is built already, its folder goes
# to file descriptor 3 and the script ends; otherwise qt_prefix is made anew, empty.
qt_cached() {
    local kind=$1 key
    shift
    key="$(printf '%s\n' "$qt_source_version" "$@" | sha256sum | cut -c1-12)"
    local cache="${TUMBARIS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tumbaris}"
    qt_prefix="$cache/qt-$qt_version-$kind-$key"
    _qt_work="$cache/qt-build-$key"
    if [ -f "$qt_prefix/.complete" ]; then
        echo "$qt_prefix" >&3
        exit 0
    fi
    rm -rf "$_qt_work" "$qt_prefix"
    mkdir -p "$_qt_work" "$qt_prefix"
}

# qt_build WHAT CONFIGURE_OPTION...: fetches the source, runs qt_prepare_source in it where the
# script defines one, configures it with those options (and
# qt_cmake_options for CMake) into qt_prefix, with Ninja and the host Qt, builds and installs it,
# and sends the folder to file descriptor 3; WHAT names it in a failure.
qt_cmake_options=()
qt_build() {
    local what=$1
    shift
    # Every step stops the build where it fails (set -e does not hold inside a command whose
    # failure is handled, as this one's is).
    (
        cd "$_qt_work" &&
            fetch_source qt6-base-dev . &&
            dpkg-source -x qt6-base_*.dsc source &&
            { ! declare -F qt_prepare_source >/dev/null || (cd source && qt_prepare_source); } &&
            mkdir build &&
            cd build &&
            ../source/configure -prefix "$qt_prefix" -qt-host-path /usr "$@" -- -G Ninja \
                -DQT_HOST_PATH_CMAKE_DIR="$qt_host_cmake_dir" "${qt_cmake_options[@]}" &&
            cmake --build . --parallel "$(nproc)" &&
            cmake --install .
    ) || { echo "Building $what failed; the log is above." >&2; exit 1; }
    rm -rf "$_qt_work"
    touch "$qt_prefix/.complete"
    echo "$qt_prefix" >&3
}

# configure_for_qt FOLDER QT COMMAND...: configures a build folder of the program against such a
# Qt with the command. A folder made with another one (an older one, since replaced) starts afresh.
configure_for_qt() {
    local folder=$1 qt=$2
    shift 2
    if [ "$(cat "$folder/.qt-prefix" 2>/dev/null)" != "$qt" ]; then
        rm -rf "$folder"
    fi
    "$@" >/dev/null
    echo "$qt" >"$folder/.qt-prefix"
}
