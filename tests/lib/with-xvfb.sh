#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X screen and returns its exit code:
# with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND...
set -uo pipefail
. "$(dirname "$0")/testlib.sh"
screen=1024x768x24
if [ "${1:-}" = --screen ]; then
    screen=$2
    shift 2
fi
start_xvfb "$screen" || exit 1
trap stop_xvfb EXIT
"$@"
