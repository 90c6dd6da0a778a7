#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command and checks both how it ended and what it said on standard error:
# expect-exit.sh CODE REGEX COMMAND...  (REGEX: grep -E over the whole of standard error,
# newlines read as spaces).
set -uo pipefail
. "$(dirname "$(realpath "$0")")/../lib/testlib.sh"
test_begin "$0" "$@"
want_code=$1
want_text=$2
shift 2
err=$TEST_DIR/stderr
"$@" 2>"$err" >/dev/null
code=$?
echo "exit code $code; standard error:"
cat "$err"
[ "$code" -eq "$want_code" ] || fail "exit code $code, expected $want_code"
tr '\n' ' ' <"$err" | grep -Eq -- "$want_text" || fail "no match for: $want_text"
