# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: the Debian 12 packages each needs, and an installer that
# fetches only the missing ones (through sudo unless already root).

BUILD_PACKAGES="build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-qpa-plugins qt6-wayland qt6-wayland-dev qt6-base-private-dev qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core"
TEST_PACKAGES="xvfb xauth x11-utils xdotool openbox wmctrl imagemagick desktop-file-utils
    appstream dpkg-dev dbus at-spi2-core python3-pyatspi icoutils icnsutils lintian weston"

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# The Windows build: MinGW-w64 with posix threads, the host tools of Debian's Qt, and Qt's source
# package; its tests run under Wine on a virtual X screen.
WINDOWS_BUILD_PACKAGES="cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
    qt6-translations-l10n g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64"
WINDOWS_TEST_PACKAGES="wine wine64 xvfb xauth x11-utils xdotool imagemagick fonts-liberation2
    fonts-dejavu-core"

# apt-get source needs a deb-src entry for the suites the machine installs from.
ensure_deb_src() {
    if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
        return 0
    fi
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    local list=/etc/apt/sources.list.d/debian.sources
    [ -f "$list" ] || list=/etc/apt/sources.list
    echo "Adding deb-src entries beside $list"
    if [ "${list##*.}" = sources ]; then
        sed -n '/^Types:/s/^Types:.*/Types: deb-src/p;/^Types:/!p' "$list" |
            $sudo tee /etc/apt/sources.list.d/tumbaris-deb-src.sources >/dev/null
    else
        sed -n 's/^deb \(.*\)/deb-src \1/p' "$list" |
            $sudo tee /etc/apt/sources.list.d/tumbaris-deb-src.list >/dev/null
    fi
    $sudo apt-get update -qq
}
