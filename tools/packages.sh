# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the set-up scripts: the packages each needs on Debian 12 or 13, an installer that
# fetches only the missing ones (through sudo unless already root), and the fetch of a source
# package of the installed version. Everything here reports on standard error: scripts that source
# it print values on standard output for their callers. A grep that only tests for a line reads
# all its input (no -q): under pipefail, a writer cut off by an early exit fails the pipeline.

# What differs between the releases. Liberation 2 is fonts-liberation2 on Debian 12 and
# fonts-liberation on Debian 13 (where fonts-liberation2 is an empty transitional package), each
# with its own folder. Debian 13 packages Qt's private Wayland client headers, which the program's
# title bar plugin is built against; on Debian 12 tools/qtwayland-headers.sh takes them from the
# source package.
DEBIAN_RELEASE=$(. /etc/os-release && echo "${VERSION_ID:-}")
if [ "$DEBIAN_RELEASE" = 12 ]; then
    LIBERATION2_PACKAGE=fonts-liberation2
    LIBERATION2_DIR=/usr/share/fonts/truetype/liberation2
    WAYLAND_PRIVATE_PACKAGES=""
    DESKTOP_TEST_PACKAGES=""
else
    LIBERATION2_PACKAGE=fonts-liberation
    LIBERATION2_DIR=/usr/share/fonts/truetype/liberation
    WAYLAND_PRIVATE_PACKAGES=qt6-wayland-private-dev
    # labwc, with wlrctl for its windows, and sway, from Debian 13 on.
    DESKTOP_TEST_PACKAGES="labwc sway wlrctl"
fi

# The program's build dependencies are debian/control's Build-Depends (ensure_build_depends below);
# what it needs at run time are its package's Depends and Recommends, named for this release.
RUN_PACKAGES="qt6-qpa-plugins qt6-wayland qt6-translations-l10n $LIBERATION2_PACKAGE fonts-dejavu-core"
TEST_PACKAGES="xvfb xauth x11-utils xdotool openbox xfwm4 mutter xwayland wmctrl imagemagick desktop-file-utils
    appstream reuse autopkgtest dpkg-dev dbus at-spi2-core python3-pyatspi python3-pil shellcheck icoutils
    icnsutils lintian weston
    orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
    $DESKTOP_TEST_PACKAGES"
# KDE's compositor with its Breeze title bars, and GNOME Shell, without what they recommend for a
# whole Plasma or GNOME session (several hundred packages more).
SHELL_TEST_PACKAGES="kwin-wayland kwin-style-breeze gnome-shell"

# Installing goes through sudo unless this is root already.
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo

# ensure_packages [--no-install-recommends] PACKAGE...
ensure_packages() {
    local missing=() package options=()
    if [ "${1:-}" = --no-install-recommends ]; then
        options=("$1")
        shift
    fi
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep 'install ok installed' >/dev/null ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    $SUDO apt-get update -qq >&2
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${options[@]}" "${missing[@]}" >&2
}

# ensure_build_depends: installs what debian/control's Build-Depends names, if anything is missing.
PROJECT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ensure_build_depends() {
    ensure_packages build-essential dpkg-dev
    dpkg-checkbuilddeps "$PROJECT_ROOT/debian/control" 2>/dev/null && return 0
    echo "Installing the build dependencies that debian/control names" >&2
    $SUDO apt-get update -qq >&2
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq "$PROJECT_ROOT" >&2
}

# The Windows build: MinGW-w64 with posix threads, the host tools of Debian's Qt, and Qt's source
# package; its tests run under Wine on a virtual X screen.
WINDOWS_BUILD_PACKAGES="cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
    qt6-translations-l10n g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64"
WINDOWS_TEST_PACKAGES="wine wine64 xvfb xauth x11-utils xdotool imagemagick icoutils libxml2-utils
    fonts-liberation $LIBERATION2_PACKAGE fonts-dejavu-core python3-fonttools python3-pil"

# The browser build (Debian 13 on): Debian's emscripten, the host tools of Debian's Qt, and Qt's
# source package; its tests run in Debian's Chromium, Firefox ESR and WebKitGTK (whose WebDriver
# is webkit2gtk-driver), and the Linux program beside it on a virtual X screen.
WEB_BUILD_PACKAGES="cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools emscripten
    qt6-translations-l10n fonts-liberation fonttools"
WEB_TEST_PACKAGES="chromium firefox-esr webkit2gtk-driver python3-websocket python3-pil xvfb xauth x11-utils
    xdotool imagemagick"

# apt-get source needs a deb-src entry for the suites the machine installs from.
ensure_deb_src() {
    if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -x Sources >/dev/null; then
        return 0
    fi
    local list=/etc/apt/sources.list.d/debian.sources
    [ -f "$list" ] || list=/etc/apt/sources.list
    echo "Adding deb-src entries beside $list" >&2
    if [ "${list##*.}" = sources ]; then
        sed -n '/^Types:/s/^Types:.*/Types: deb-src/p;/^Types:/!p' "$list" |
            $SUDO tee /etc/apt/sources.list.d/tumbaris-deb-src.sources >/dev/null
    else
        sed -n 's/^deb \(.*\)/deb-src \1/p' "$list" |
            $SUDO tee /etc/apt/sources.list.d/tumbaris-deb-src.list >/dev/null
    fi
    $SUDO apt-get update -qq >&2
}

# fetch_source BINARY FOLDER: downloads the source package of the installed version of the
# binary package BINARY into FOLDER. Never a newer or older source than what is installed: where
# the archive no longer holds that version, it says which to install and fails.
fetch_source() {
    local binary=$1 folder=$2 source version
    source=$(dpkg-query -W -f='${source:Package}' "$binary")
    version=$(dpkg-query -W -f='${source:Version}' "$binary")
    ensure_deb_src
    if ! apt-cache showsrc "$source" 2>/dev/null | grep -x "Version: $version" >/dev/null; then
        local available
        available=$(apt-cache showsrc "$source" 2>/dev/null | sed -n 's/^Version: //p' | sort -uV |
            tr '\n' ' ')
        echo "The archive has no source of $source $version, the installed version" \
            "(it has: ${available:-none})." >&2
        echo "Bring the installed packages up to the archive's version, then run this again:" >&2
        echo "  sudo apt-get update && sudo apt-get install --only-upgrade" \
            "$(dpkg-query -W -f='${binary:Package} ${source:Package}\n' |
                awk -v s="$source" '$2 == s { printf "%s ", $1 }')" >&2
        return 1
    fi
    (cd "$folder" && apt-get source --download-only "$source=$version" >&2)
}
