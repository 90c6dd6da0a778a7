#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tumbaris.exe carries its application manifest where Windows reads it (resource type 24, id 1),
# as well-formed XML that says what the program is built for, and the project's version there and
# in its version resource (what Explorer shows in Properties).
# usage: windows_manifest.sh TUMBARIS_EXE VERSION   (VERSION: the project's, such as 1.3.0)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
exe=$1 version=$2
wrestool -l "$exe" | grep -- "--type=24 --name=1 " >/dev/null || fail "no manifest resource (type 24, id 1)"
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
[ "$(query "string(//*[local-name()='assemblyIdentity']/@version)")" = "$version.0" ] ||
    fail "the manifest names another version than $version.0"

# The version resource: its fixed part (four 16-bit numbers, after the signature 0xFEEF04BD) and
# its strings.
resource=$TEST_DIR/resource
wrestool -x --raw -t 16 -n 1 "$exe" >"$resource"
fixed=$(/usr/bin/python3 - "$resource" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", data, at + 8)
print("%d.%d.%d.%d %d.%d.%d.%d" % (file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF,
                                   product_ms >> 16, product_ms & 0xFFFF, product_ls >> 16,
                                   product_ls & 0xFFFF))
PYTHON
)
[ "$fixed" = "$version.0 $version.0" ] || fail "the version resource's numbers are $fixed, not $version.0"
strings=$(strings -n 1 -el "$resource")
string_value() { grep -A1 -x "$1" <<<"$strings" | sed -n 2p; }
[ "$(string_value FileVersion)" = "$version" ] ||
    fail "the version resource's FileVersion is $(string_value FileVersion), not $version"
[ "$(string_value ProductVersion)" = "${version%.*}" ] ||
    fail "the version resource's ProductVersion is $(string_value ProductVersion), not ${version%.*}"
echo "tumbaris.exe carries its manifest: Windows 10 and 11, per-monitor DPI awareness v2, UTF-8;" \
    "version $version in it and in its version resource"
