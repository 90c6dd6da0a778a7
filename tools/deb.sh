#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages as Debian builds them: the source package from the project's
# committed files (git archive of HEAD, so that nothing uncommitted or stray in the working folder
# goes in), then, unpacked from it in a folder of its own, the binary packages by
# dpkg-buildpackage.
#   tools/deb.sh [OUT_DIR]          (default: build-deb)
# OUT_DIR then holds tumbaris_VERSION.dsc with its .tar.xz, tumbaris_VERSION_ARCH.deb, the debug
# symbols' tumbaris-dbgsym_VERSION_ARCH.deb, and the .buildinfo and .changes that list them.
# Installs what is missing first. On Debian 12 the title bar plugin's two private Qt headers come
# from Debian's source package (tools/qtwayland-headers.sh), given to the build through
# TUMBARIS_QTWAYLAND_SOURCE.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-deb}")
. "$root/tools/packages.sh"
ensure_build_depends
ensure_packages git
TUMBARIS_QTWAYLAND_SOURCE=$("$root/tools/qtwayland-headers.sh")
export TUMBARIS_QTWAYLAND_SOURCE

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
rm -rf "$out"
mkdir -p "$out"
cd "$out"
git -C "$root" archive --format=tar --prefix="committed/" HEAD | tar -x
dpkg-source -b committed
rm -rf committed
dpkg-source -x "tumbaris_$version.dsc" "tumbaris-$version"
cd "tumbaris-$version"
dpkg-buildpackage -us -uc -b --jobs-try=auto
cd ..
rm -rf "tumbaris-$version"
ls "$out"
