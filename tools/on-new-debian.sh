#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a brand-new Debian, as a new user's machine would be:
#   on-new-debian.sh [--keep-cache] SUITE COMMAND...  (SUITE: bookworm for Debian 12, trixie for 13)
# The machine is a chroot of Debian's minimal base system (debootstrap --variant=minbase) with the
# release's main, -updates and -security suites, from the archive this machine installs from; the
# command runs as root in a clone of this checkout's committed HEAD, with nothing installed but
# the base system, so that the project's own scripts must install all they need. The base system
# is made once and kept untouched in the cache; each run lays a fresh layer over it that is gone
# afterwards. Downloaded packages are kept beside it, so a later run need not fetch them again.
# With --keep-cache the machine's ~/.cache/tumbaris (Qt for Windows, once built) is kept between
# runs too, as on a user's machine that runs the command again.
# Needs root (chroot, mounts); installs debootstrap where it is missing.
set -euo pipefail
keep_cache=no
if [ "${1:-}" = --keep-cache ]; then
    keep_cache=yes
    shift
fi
[ $# -ge 2 ] || { sed -n '4,15p' "$0" >&2; exit 2; }
suite=$1
shift
[ "$(id -u)" -eq 0 ] || { echo "on-new-debian.sh: needs root" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/packages.sh"
ensure_packages debootstrap git

# The archive and its security archive, as this machine's own sources name them.
targets=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' | sort -u)
archive=$(awk '$2 !~ /-(security|updates|backports)$/ { print $1; exit }' <<<"$targets")
security=$(awk '$2 ~ /-security$/ { print $1; exit }' <<<"$targets")
[ -n "$archive" ] && [ -n "$security" ] ||
    { echo "on-new-debian.sh: no Debian archive in this machine's sources" >&2; exit 1; }

cache=${TUMBARIS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tumbaris}/debian-$suite
base=$cache/base
if [ ! -f "$base/.complete" ]; then
    rm -rf "$base"
    mkdir -p "$base"
    echo "Making Debian's base system for $suite (once)" >&2
    debootstrap --variant=minbase "$suite" "$base" "$archive" >&2
    # As the release's installer writes its sources: deb822 from Debian 13 on.
    if [ "$suite" = bookworm ]; then
        printf 'deb %s %s main\ndeb %s %s-updates main\ndeb %s %s-security main\n' \
            "$archive" "$suite" "$archive" "$suite" "$security" "$suite" >"$base/etc/apt/sources.list"
    else
        rm -f "$base/etc/apt/sources.list"
        printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: %s\n' \
            "$archive" "$suite" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg \
            "$security" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg \
            >"$base/etc/apt/sources.list.d/debian.sources"
    fi
    rm -rf "$base"/var/lib/apt/lists/* "$base"/var/cache/apt/archives/*.deb
    touch "$base/.complete"
fi
mkdir -p "$cache/archives/partial" "$cache/kept"

run=$(mktemp -d "${TMPDIR:-/tmp}/on-new-debian.XXXXXX")
trap 'rm -rf "$run"' EXIT
mkdir -p "$run/upper" "$run/work" "$run/root"
git -C "$here/.." clone -q --no-hardlinks "$(git -C "$here/.." rev-parse --show-toplevel)" \
    "$run/tumbaris"

# Its own mount and process namespaces: nothing stays mounted, and every process the command
# leaves running ends with it.
unshare --mount --pid --fork --propagation private -- \
    bash -s "$run" "$base" "$cache/archives" "$keep_cache" "$cache/kept" "$@" <<'INNER'
set -euo pipefail
run=$1 base=$2 archives=$3 keep_cache=$4 kept=$5
shift 5
root=$run/root
mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mount -t tmpfs -o mode=755 tmpfs "$root/run"
mount --bind "$archives" "$root/var/cache/apt/archives"
if [ "$keep_cache" = yes ]; then
    mkdir -p "$root/root/.cache/tumbaris"
    mount --bind "$kept" "$root/root/.cache/tumbaris"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp -a "$run/tumbaris" "$root/root/tumbaris"
printf -v command '%q ' "$@"
exec chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/tumbaris && $command"
INNER
