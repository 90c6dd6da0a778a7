#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as a web page (tools/web/build.sh) and serves it on this machine only, at the
# address it prints, until stopped with Ctrl+C: serve.sh [PORT]  (8080 by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
port=${1:-8080}
tools/web/build.sh
echo "Тумбарис: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
