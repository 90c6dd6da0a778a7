#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tumbaris.exe carries its application manifest where Windows reads it (resource type 24, id 1),
# as well-formed XML that says what the program is built for.
# usage: windows_manifest.sh TUMBARIS_EXE
set -euo pipefail
exe=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
wrestool -l "$exe" | grep -q -- "--type=24 --name=1 " || fail "no manifest resource (type 24, id 1)"
manifest=$(wrestool -x --raw -t 24 -n 1 "$exe")
xmllint --noout - <<<"$manifest" || fail "the manifest is not well-formed XML"
query() { xmllint --xpath "$1" - <<<"$manifest" 2>/dev/null; }
[ "$(query "string(//*[local-name()='supportedOS']/@Id)")" = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" ] ||
    fail "the manifest names no support for Windows 10 and 11"
[[ "$(query "string(//*[local-name()='dpiAwareness'])")" == PerMonitorV2* ]] ||
    fail "the manifest asks for another DPI awareness than Qt's (per monitor, version 2)"
[ "$(query "string(//*[local-name()='activeCodePage'])")" = UTF-8 ] ||
    fail "the manifest does not make UTF-8 the program's code page"
[ "$(query "string(//*[local-name()='requestedExecutionLevel']/@level)")" = asInvoker ] ||
    fail "the manifest asks for more than the user's rights"
echo "tumbaris.exe carries its manifest: Windows 10 and 11, per-monitor DPI awareness v2, UTF-8"
