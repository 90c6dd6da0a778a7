#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command and checks both how it ended and what it said on standard error:
# expect-exit.sh CODE REGEX COMMAND...  (REGEX: grep -E over the whole of standard error,
# newlines read as spaces).
set -uo pipefail
want_code=$1
want_text=$2
shift 2
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$@" 2>"$err" >/dev/null
code=$?
echo "exit code $code; standard error:"
cat "$err"
[ "$code" -eq "$want_code" ] || { echo "FAIL: exit code $code, expected $want_code"; exit 1; }
tr '\n' ' ' <"$err" | grep -Eq -- "$want_text" || { echo "FAIL: no match for: $want_text"; exit 1; }
