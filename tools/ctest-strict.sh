#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a build tree's tests for the README's test command, which forgives nothing silently:
#   ctest-strict.sh BUILD_DIR
# Every test runs once: a failure fails the run, and so does a skipped test (the test command
# installs every tool a test needs).
set -euo pipefail
build=$1
log=$build/Testing/strict.log
mkdir -p "$build/Testing"

status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log" || status=$?

skipped=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (\(Skipped\|Not Run\))$/\1/p' "$log")
if [ -n "$skipped" ]; then
    echo "FAIL: tests did not run (a skip is a failure here):" $skipped >&2
    exit 1
fi
exit "$status"
