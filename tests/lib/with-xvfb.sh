#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X screen and returns its exit code: with-xvfb.sh COMMAND...
set -uo pipefail
. "$(dirname "$0")/testlib.sh"
start_xvfb || exit 1
trap stop_xvfb EXIT
"$@"
