#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a build tree's tests for the README's test command, which forgives nothing silently:
#   ctest-strict.sh BUILD_DIR [--second-try]
# A skipped test fails the run (the test command installs every tool a test needs). With
# --second-try, tests that failed are run once more only when every one of them drives a real
# display server with real input (ctest label real-display), where a loaded virtual screen can
# hiccup; a test that needed it is named in $TUMBARIS_SECOND_TRIES (if set) and its first
# failure's log is kept in BUILD_DIR/Testing/first-try.log.
set -euo pipefail
build=$1
second_try=${2:-}
log=$build/Testing/strict.log
mkdir -p "$build/Testing"

status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log" || status=$?

skipped=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (\(Skipped\|Not Run\))$/\1/p' "$log")
if [ -n "$skipped" ]; then
    echo "FAIL: tests did not run (a skip is a failure here):" $skipped >&2
    exit 1
fi
[ "$status" -eq 0 ] && exit 0

failed=$(sed 's/^[0-9]*://' "$build/Testing/Temporary/LastTestsFailed.log")
retryable=$(ctest --test-dir "$build" -N -L real-display | sed -n 's/^ *Test *#[0-9]*: //p')
for test in $failed; do
    if [ "$second_try" != --second-try ] || ! grep -qx "$test" <<<"$retryable"; then
        echo "FAIL: $test failed, and has no second try" >&2
        exit 1
    fi
done
cp "$build/Testing/Temporary/LastTest.log" "$build/Testing/first-try.log"
echo "Trying once more:" $failed "(first failure's log: $build/Testing/first-try.log)" >&2
ctest --test-dir "$build" --output-on-failure --rerun-failed
if [ -n "${TUMBARIS_SECOND_TRIES:-}" ]; then
    for test in $failed; do
        echo "$test ($build/Testing/first-try.log)" >>"$TUMBARIS_SECOND_TRIES"
    done
fi
