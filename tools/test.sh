#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the Linux suites, plain and
# under the sanitizers, then the Windows program and its tests under Wine (the first run on a
# machine builds Qt for Windows).
set -euo pipefail
cd "$(dirname "$0")/.."
second_tries=$(mktemp)
trap 'rm -f "$second_tries"' EXIT
export TUMBARIS_SECOND_TRIES=$second_tries
tools/test-linux.sh
tools/test-windows.sh
if [ -s "$second_tries" ]; then
    echo "Passed, but these tests needed a second try:" >&2
    sed 's/^/  /' "$second_tries" >&2
fi
