# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: the Debian 12 packages each needs, and an installer that
# fetches only the missing ones (through sudo unless already root).

BUILD_PACKAGES="build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-liberation2 fonts-dejavu-core"
TEST_PACKAGES="xvfb xauth x11-utils xdotool openbox wmctrl imagemagick desktop-file-utils
    appstream dpkg-dev dbus at-spi2-core python3-pyatspi"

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
