#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every place that states the version by hand states the project's: the newest changelog entry,
# the newest release in the metainfo, and the English and Russian manual pages (major.minor).
# usage: version_agrees.sh VERSION SOURCE_DIR
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
version=$1 packaging=$2/packaging
short=${version%.*}
changelog=$(sed -n '1s/^tumbaris (\([^)]*\)).*/\1/p' "$2/debian/changelog")
[ "$changelog" = "$version" ] || fail "the changelog's newest entry is '$changelog', not $version"
release=$(grep -o -m 1 '<release version="[^"]*"' "$packaging/org.tumbaris.Tumbaris.metainfo.xml" |
    cut -d '"' -f 2)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', not $version"
for page in man/tumbaris.1 man/ru/tumbaris.1; do
    grep -q "^\.TH TUMBARIS 1 [0-9-]* \"tumbaris $short\"" "$packaging/$page" ||
        fail "$page does not name tumbaris $short: $(grep '^\.TH' "$packaging/$page")"
done
echo "the changelog, the metainfo and both manual pages state version $version"
