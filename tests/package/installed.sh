#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as users get it. Installed by hand (`cmake --install` into a scratch prefix): its
# files, and its program starts, rolls a name and exits cleanly. And as the Debian package that
# tools/deb.sh built: installed on this machine with apt-get together with its debug symbols,
# tested by autopkgtest as Debian tests an installed package (debian/tests: its files and the
# same run of the program, from /usr/bin), and purged again, leaving no file of its own behind.
# usage: installed.sh BUILD_DIR DEB_DIR
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
build=$(realpath "$1")
debs=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
installed_here=0
on_end '[ "$installed_here" -eq 0 ] || $sudo apt-get purge -y -qq tumbaris tumbaris-dbgsym >/dev/null 2>&1'

cmake --install "$build" --prefix "$TEST_DIR/prefix" >/dev/null
"$here/installed_files.sh" "$TEST_DIR/prefix"
"$here/../desktop/e2e_desktop.sh" "$TEST_DIR/prefix/bin/tumbaris" own openbox
# On Wayland the installed program finds its title bar and the library that declines a
# compositor's maximise in its own folder of plugins.
if [ -n "$(find "$TEST_DIR/prefix" -name libtumbaris-titlebar.so)" ]; then
    "$here/../desktop/e2e_desktop.sh" "$TEST_DIR/prefix/bin/tumbaris" own weston
fi

deb=$(ls "$debs"/tumbaris_*.deb)
dsc=$(ls "$debs"/tumbaris_*.dsc)
dbgsym=$(ls "$debs"/tumbaris-dbgsym_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 qt6-qpa-plugins fonts-dejavu-core \
    'fonts-liberation (>= 1:2) | fonts-liberation2'; do
    grep -F "$needed" <<<"$depends" >/dev/null || fail "Depends lacks $needed: $depends"
done
# The title bar plugin and the library that declines a compositor's maximise use Qt's private API:
# the package holds to the very Qt it was built with.
if dpkg-deb -c "$deb" | grep '/libtumbaris-titlebar\.so$' >/dev/null; then
    dpkg-deb -c "$deb" | grep '/tumbaris/plugins/libtumbaris-fill-requests\.so$' >/dev/null ||
        fail "the package has the Wayland title bar but not libtumbaris-fill-requests.so"
    grep -E 'qt6-waylandclient-private-abi \(= |libqt6waylandclient6 \(<< ' <<<"$depends" \
        >/dev/null || fail "Depends does not hold to the Qt the title bar plugin was built with: $depends"
fi

if dpkg-query -W -f='${Status}' tumbaris 2>/dev/null | grep 'ok installed' >/dev/null; then
    fail "tumbaris is installed on this machine already; this test installs and purges its own" \
        "build, so remove it first (apt-get purge tumbaris)"
fi
installed_here=1
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" "$dbgsym" >/dev/null
files=$(dpkg-query -L tumbaris tumbaris-dbgsym)
file /usr/bin/tumbaris | grep ", stripped" >/dev/null || fail "the installed program is not stripped"
# The debug symbols are found where gdb looks for them: by the program's build id.
build_id=$(readelf -n /usr/bin/tumbaris | awk '/Build ID/ {print $3}')
[ -f "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ] ||
    fail "no debug symbols for the installed program's build id $build_id"
# autopkgtest on this machine itself (its null runner), with the package just installed; its
# logs and a failed run's screens stay in the build folder.
report=${TUMBARIS_EVIDENCE:-$build/evidence/installed}/autopkgtest
rm -rf "$report"
mkdir -p "$(dirname "$report")"
status=0
$sudo autopkgtest --output-dir "$report" "$deb" "$dsc" -- null || status=$?
[ "$status" -eq 0 ] || fail "autopkgtest ended with $status (its report: $report)"

$sudo apt-get purge -y -qq tumbaris tumbaris-dbgsym >/dev/null
# shellcheck disable=SC2034 # the test's end reads it
installed_here=0
left=""
while IFS= read -r path; do
    # A folder may stay where another package still owns it (/usr/bin, /usr/share/man/ru, …).
    if [ -e "$path" ] && ! { [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; }; then
        left+=" $path"
    fi
done < <(grep -vx "/\." <<<"$files")
[ -z "$left" ] || fail "purged, but these are left:$left"
echo "installed, passed its autopkgtest and purged without a trace"
