# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The time from navigation to the first painted window of two pages, the program's and the
floor's, each opened in a fresh headless Chromium (as on a first visit: nothing cached), the two
alternating so that drift in the machine falls on both alike; then, for the program's page alone,
the same time on a slow line (1.6 Mbit/s down, 150 ms, served with gzip as a web server would) and
on a second visit with the server gone (the page's service worker serves it).
usage: first_paint.py PROGRAM_SITE FLOOR_SITE RUNS
prints: the program's median (ms), the floor's median (ms), the median of the ratios in a pair,
the median time on the slow line (s) and on the second visit with no network (ms), each of
three visits"""
import contextlib
import functools
import gzip
import http.server
import os
import statistics
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import QT_ROOT, chromium, page_server, wait_for  # noqa: E402

SLOW_LINE = {"offline": False, "latency": 150, "downloadThroughput": 1_600_000 / 8,
             "uploadThroughput": 750_000 / 8}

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


def painted(browser, origin, seconds=60):
    browser.call("Page.navigate", url=origin + "/")
    return wait_for(lambda: browser.call("Runtime.evaluate", expression="window.firstPaint")
                    ["result"].get("value"), seconds, "a painted window in %s" % origin)


def watched(browser):
    browser.call("Page.enable")
    browser.call("Network.enable")
    browser.call("Page.addScriptToEvaluateOnNewDocument", source=WATCH)
    return browser


def first_paint(origin):
    with chromium() as browser:
        return painted(watched(browser), origin)


@contextlib.contextmanager
def gzip_server(site):
    """Serves the folder as a web server that compresses does: every file with gzip."""

    class Compressing(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            path = self.translate_path(self.path)
            if os.path.isdir(path):
                path = os.path.join(path, "index.html")
            if not os.path.isfile(path):
                self.send_error(404)
                return
            body = gzip.compress(open(path, "rb").read(), 6)
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass  # the browser went on without it (a visit ends once its window is painted)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Compressing, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield server, "http://127.0.0.1:%d" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


def on_slow_line(site):
    with gzip_server(site) as (_, origin), chromium() as browser:
        watched(browser).call("Network.emulateNetworkConditions", **SLOW_LINE)
        return painted(browser, origin, 180) / 1000


def second_visit_offline(site):
    with gzip_server(site) as (server, origin), chromium() as browser:
        painted(watched(browser), origin)
        wait_for(lambda: browser.call("Runtime.evaluate", returnByValue=True, expression=(
            "navigator.serviceWorker.controller?.state === 'activated'"))["result"].get("value"),
            30, "the page's service worker to take over")
        server.shutdown()
        server.server_close()
        return painted(browser, origin)


def main():
    program_site, floor_site, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with page_server(program_site) as program, page_server(floor_site) as floor:
        pairs = [(first_paint(program), first_paint(floor)) for _ in range(runs)]
    slow = statistics.median(on_slow_line(program_site) for _ in range(3))
    offline = statistics.median(second_visit_offline(program_site) for _ in range(3))
    print("%.0f %.0f %.2f %.1f %.0f" % (statistics.median(p for p, _ in pairs),
                                        statistics.median(f for _, f in pairs),
                                        statistics.median(p / f for p, f in pairs), slow, offline))


main()
