#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian's own checks, pedantic and informational ones included, find nothing in the packages
# that tools/deb.sh built: the source package, the program's and its debug symbols'.
# usage: deb_lintian.sh DEB_DIR
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
debs=$(realpath "$1")
suppress=()
# The package follows Debian policy 4.7.2, Debian 13's. Debian 12's lintian knows policy up to
# 4.6.2 and warns of any newer one, asking for a newer lintian (which Debian 12 does not have).
if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" = 12 ]; then
    suppress=(--suppress-tags newer-standards-version)
fi
lintian --pedantic --display-info --fail-on error,warning,info,pedantic --tag-display-limit 0 \
    "${suppress[@]}" "$debs"/*.changes "$debs"/*.dsc
echo "lintian finds nothing in $(cd "$debs" && echo *.dsc *.deb)"
