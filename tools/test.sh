#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the Linux suites, plain and
# under the sanitizers, then the Windows program and its tests under Wine (the first run on a
# machine builds Qt for Windows), then, on Debian 13 and newer, the web page in Chromium (the
# first run builds Qt for WebAssembly).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/test-linux.sh
tools/test-windows.sh
tools/test-web.sh
