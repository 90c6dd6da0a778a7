# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The time from navigation to the first painted window of two pages, the program's and the
floor's, each opened in a fresh headless Chromium (as on a first visit: nothing cached), the two
alternating so that drift in the machine falls on both alike.
usage: first_paint.py PROGRAM_SITE FLOOR_SITE RUNS
prints: the program's median (ms), the floor's median (ms), the median of the ratios in a pair"""
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import QT_ROOT, chromium, page_server, wait_for  # noqa: E402

# From the page's first script on: at each frame, whether one of Qt's windows holds a painted
# pixel at its centre; the first such frame's time, from the start of navigation, is kept.
WATCH = """(() => {
    const painted = () => [...(%s?.querySelectorAll('canvas') ?? [])].some(canvas =>
        canvas.width > 0 &&
        canvas.getContext('2d')?.getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1)
            .data[3] > 0);
    const watch = () => painted() ? (window.firstPaint = performance.now())
                                  : requestAnimationFrame(watch);
    requestAnimationFrame(watch);
})();""" % QT_ROOT


def first_paint(origin):
    with chromium() as browser:
        browser.call("Page.enable")
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=WATCH)
        browser.call("Page.navigate", url=origin + "/")
        return wait_for(lambda: browser.call("Runtime.evaluate", expression="window.firstPaint")
                        ["result"].get("value"), 60, "a painted window in %s" % origin)


def main():
    program_site, floor_site, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with page_server(program_site) as program, page_server(floor_site) as floor:
        pairs = [(first_paint(program), first_paint(floor)) for _ in range(runs)]
    print("%.0f %.0f %.2f" % (statistics.median(p for p, _ in pairs),
                              statistics.median(f for _, f in pairs),
                              statistics.median(p / f for p, f in pairs)))


main()
