#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows test executable under Wine and shows its log: run-under-wine.sh EXE ARGS...
# Without a console window QtTest on Windows writes its log to the debugger rather than to
# standard output, so the log goes to a file and is printed from there. The exit code is the
# test's own. Qt's variables (the platform, the scale) are handed on.
set -uo pipefail
# Wine keeps the host's QT_ variables from Windows programs; WINEQT_X reaches them as QT_X.
for name in $(compgen -e); do
    case "$name" in QT_*) export "WINE$name=${!name}" ;; esac
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
wine "$@" -o "$(winepath -w "$log" 2>/dev/null)",txt
status=$?
cat "$log"
exit "$status"
