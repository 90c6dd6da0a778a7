#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints one table of figures: start-up time and memory against a bare
# Qt program of the same shape (alternating runs, medians), and the roll, the click handler and
# the building of the windows (Google Benchmark, medians of repetitions); on Debian 13 and newer,
# the web page's size and its time to the first painted window against a bare page.
# usage: tools/bench.sh [RUNS [REVISION]]
#   RUNS start-ups of each program, 21 by default; REVISION, a commit whose program (built here the
#   same way) takes its turn in the same alternation, for a before and after of one change.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
ensure_build_depends
# shellcheck disable=SC2086
ensure_packages $RUN_PACKAGES xvfb xauth libbenchmark-dev libx11-dev
runs=${1:-21}
against=${2:-}
[ -z "$against" ] || ensure_packages git
# The program as the test command builds it, its Wayland parts included (Debian 12 has their
# headers only in Qt's source).
TUMBARIS_QTWAYLAND_SOURCE=$(tools/qtwayland-headers.sh)
export TUMBARIS_QTWAYLAND_SOURCE
# Builds quietly; where a build fails, says so with the end of its output.
quietly() {
    local log
    log=$(mktemp)
    if ! "$@" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "bench: failed: $*" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
}
quietly cmake --preset bench
quietly cmake --build build-bench -j "$(nproc)"
if [ -n "$against" ]; then
    rm -rf build-bench/against
    mkdir -p build-bench/against/source
    git archive "$against" | tar -x -C build-bench/against/source
    quietly cmake -S build-bench/against/source -B build-bench/against/build --no-warn-unused-cli \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DTUMBARIS_QTWAYLAND_SOURCE="$TUMBARIS_QTWAYLAND_SOURCE"
    quietly cmake --build build-bench/against/build -j "$(nproc)" --target tumbaris
fi

. tests/lib/testlib.sh
start_xvfb
trap stop_xvfb EXIT

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
: >"build-bench/startup.txt"
programs=(build-bench/tumbaris build-bench/tumbaris-floor)
[ -z "$against" ] || programs+=(build-bench/against/build/tumbaris)
for round in $(seq "$runs"); do
    # Alternate, so that drift in the machine falls on all alike, and turn the order round every
    # other time: the first start of a round runs a little slower than the others.
    figures=()
    for i in "${!programs[@]}"; do
        [ $((round % 2)) = 0 ] || i=$((${#programs[@]} - 1 - i))
        figures[i]=$(build-bench/tumbaris-startwatch "${programs[i]}" 2>/dev/null)
    done
    echo "${figures[*]}" >>build-bench/startup.txt
done # each line: program ms, peak KiB, resident KiB, then the floor's, then REVISION's
program_ms=$(awk '{print $1}' build-bench/startup.txt | median)
floor_ms=$(awk '{print $4}' build-bench/startup.txt | median)
program_kib=$(awk '{print $2}' build-bench/startup.txt | median)
floor_kib=$(awk '{print $5}' build-bench/startup.txt | median)
program_resident=$(awk '{print $3}' build-bench/startup.txt | median)
floor_resident=$(awk '{print $6}' build-bench/startup.txt | median)
# The ratio within each round: the machine's speed drifts between rounds far more than within one.
awk '{print $1 / $4}' build-bench/startup.txt | sort -n >build-bench/ratios.txt
ratio=$(median <build-bench/ratios.txt)
quartile() { awk -v q="$1" '{a[NR]=$1} END {i = 1 + q * (NR - 1); f = int(i); printf "%.2f", a[f] + (i - f) * (a[f+1] - a[f])}' build-bench/ratios.txt; }
spread="$(quartile 0.25)x-$(quartile 0.75)x, all within $(head -1 build-bench/ratios.txt | awk '{printf "%.2f", $1}')x-$(tail -1 build-bench/ratios.txt | awk '{printf "%.2f", $1}')x"

# The opening pictures made once in a fresh process each, as at start-up, alternating.
: >"build-bench/pictures.txt"
for _ in $(seq "$runs"); do
    echo "$(build-bench/tumbaris-first-pictures draw | cut -d' ' -f1)" \
        "$(build-bench/tumbaris-first-pictures decode | cut -d' ' -f1)" >>build-bench/pictures.txt
done # each line: drawn at 100 % us, decoded us
first_draw=$(awk '{print $1}' build-bench/pictures.txt | median)
first_decode=$(awk '{print $2}' build-bench/pictures.txt | median)

build-bench/tumbaris-bench --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >build-bench/micro.csv
micro() { # the median in nanoseconds
    awk -F, -v n="\"$1_median\"" '$1 == n { f = ($5 == "ns") ? 1 : ($5 == "us") ? 1e3 : ($5 == "ms") ? 1e6 : 1e9; printf "%.1f", $3 * f }' build-bench/micro.csv
}
roll=$(micro rollInNameCode)
click=$(micro clickHandler)
both=$(micro buildBothWindows)
empty=$(micro buildEmptyMainWindow)
decode=$(micro decodePictures)
draw=$(micro drawPicturesAt125)

printf '\n%-34s %14s %14s %10s %s\n' "figure" "Тумбарис" "floor" "ratio" "target"
printf '%-34s %14s %14s %10s %s\n' "start-up to painted window (ms)" "$program_ms" "$floor_ms" \
    "$(awk -v r="$ratio" 'BEGIN {printf "%.2fx", r}')" "<= 1.05x"
printf '%-34s %14s %14s %10s %s\n' "peak memory at start-up (MiB)" \
    "$(awk -v a="$program_kib" 'BEGIN {printf "%.1f", a / 1024}')" \
    "$(awk -v b="$floor_kib" 'BEGIN {printf "%.1f", b / 1024}')" \
    "$(awk -v a="$program_kib" -v b="$floor_kib" 'BEGIN {printf "%+.1f MiB", (a - b) / 1024}')" "<= +2 MiB"
printf '%-34s %14s %14s %10s %s\n' "resident at painted window (MiB)" \
    "$(awk -v a="$program_resident" 'BEGIN {printf "%.2f", a / 1024}')" \
    "$(awk -v b="$floor_resident" 'BEGIN {printf "%.2f", b / 1024}')" \
    "$(awk -v a="$program_resident" -v b="$floor_resident" 'BEGIN {printf "%+.2f MiB", (a - b) / 1024}')" "<= +2 MiB"
printf '%-34s %14s %14s %10s %s\n' "one roll, name code (ns)" "$roll" "-" "-" "< 200 ns"
printf '%-34s %14s %14s %10s %s\n' "click handler with display (ns)" "$click" "-" "-" "< 50000 ns"
printf '%-34s %14s %14s %10s %s\n' "build both windows (us)" \
    "$(awk -v a="$both" 'BEGIN {printf "%.0f", a / 1000}')" \
    "$(awk -v b="$empty" 'BEGIN {printf "%.0f", b / 1000}')" \
    "$(awk -v a="$both" -v b="$empty" 'BEGIN {printf "%.1fx", a / b}')" "-"
printf '%-34s %14s %14s %10s %s\n' "pictures at start, 100 % (us)" "$first_draw" "$first_decode" \
    "$(awk -v a="$first_draw" -v b="$first_decode" 'BEGIN {printf "%.1fx", a / b}')" "<= 1.0x"
printf '%-34s %14s %14s %10s %s\n' "pictures again, 125 % (us)" \
    "$(awk -v a="$draw" 'BEGIN {printf "%.0f", a / 1000}')" \
    "$(awk -v b="$decode" 'BEGIN {printf "%.0f", b / 1000}')" \
    "$(awk -v a="$draw" -v b="$decode" 'BEGIN {printf "%.1fx", a / b}')" "-"
echo "(pictures: the main window's opening pictures drawn, against decoded from PNG files; at start:"
echo " at 100 %, once in a fresh process, the medians of $runs alternating runs; again: at 125 %,"
echo " made once more in the same process)"
echo "($runs start-ups each, alternating; times are medians, the ratio is the median of the ratios"
echo " within each pair, middle half $spread; micro-benchmarks: medians of 7 repetitions)"
if [ -n "$against" ]; then
    # Medians of the differences within each round, as for the ratio above.
    # shellcheck disable=SC2016 # the expressions are awk's
    paired() { awk "{print $1}" build-bench/startup.txt | median; }
    row() { printf '%-34s %14s %14s %10s\n' "$1" "$2" "$(paired "\$$3")" "$4"; }
    printf '\n%-34s %14s %14s %10s\n' "against $against" "Тумбарис" "$against" "difference"
    row "start-up to painted window (ms)" "$program_ms" 7 "$(paired '$1 / $7' | xargs printf %.3fx)"
    row "peak memory at start-up (KiB)" "$program_kib" 8 "$(paired '$2 - $8' | xargs printf %+.0f)"
    row "resident at painted window (KiB)" "$program_resident" 9 "$(paired '$3 - $9' | xargs printf %+.0f)"
fi

# The web page (Debian 13 on): what it downloads, file by file as a server compresses it, and the
# time from navigation to its first painted window against the floor's page, in Chromium.
if [ "$DEBIAN_RELEASE" = 12 ]; then
    echo "(the web page is built on Debian 13 and newer: no web figures here)"
    exit 0
fi
# shellcheck disable=SC2086
ensure_packages $WEB_TEST_PACKAGES brotli
quietly env TUMBARIS_WEB_BENCH=ON tools/web/build.sh
read -r raw gzipped brotlied < <(for file in build-web/site/*; do
    echo "$(stat -c %s "$file") $(gzip -9c "$file" | wc -c) $(brotli -q 11 -c "$file" | wc -c)"
done | awk '{r += $1; g += $2; b += $3} END {print r, g, b}')
read -r page_ms floor_page_ms page_ratio slow_s offline_ms < <(/usr/bin/python3 \
    bench/first_paint.py build-web/site build-web/floor-site "$runs")
mib() { awk -v b="$1" 'BEGIN {printf "%.2f", b / 1048576}'; }
printf '\n%-34s %14s %14s %10s %s\n' "the web page" "raw" "gzip" "brotli" "target"
printf '%-34s %14s %14s %10s %s\n' "download in all (MiB)" "$(mib "$raw")" "$(mib "$gzipped")" \
    "$(mib "$brotlied")" "< 3 MiB gzip, < 2.5 MiB brotli"
printf '\n%-34s %14s %14s %10s %s\n' "figure" "Тумбарис" "floor" "ratio" "target"
printf '%-34s %14s %14s %10s %s\n' "navigation to painted window (ms)" "$page_ms" "$floor_page_ms" \
    "${page_ratio}x" "<= 1.2x"
printf '%-34s %14s\n' "the same on a slow line (s)" "$slow_s"
printf '%-34s %14s\n' "the same, second visit offline (ms)" "$offline_ms"
echo "(Debian's Chromium, headless, a fresh profile for each visit, $runs visits of each page"
echo " alternating; times are medians, the ratio is the median of the ratios within each pair;"
echo " the slow line is 1.6 Mbit/s down after 150 ms, served with gzip; the second visit follows a"
echo " first one in the same profile, with the server gone; three visits each)"
