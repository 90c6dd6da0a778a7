# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a web app, in Debian's Chromium, from a server of the test's own that can slow
down, break or replace what it serves.
usage: page_as_app.py SITE_FOLDER MAIN_WINDOW_UI

- On a slow line, on a desktop and on a phone, the page shows the picture of the main window and
  the program's name before the program's script has arrived, and the progress of the download
  moves, in Russian, how much of how much; the live window then takes the picture's place.
- Every way the program can fail to start ends in its own message with a way out, never a blank
  page: a browser without WebAssembly, a file missing on the server, a WebAssembly cut short on
  the way or on the server, a WebAssembly or a script of another build, JavaScript turned off.
- Chromium finds the page installable, and its manifest's icons are the sizes it says.
- After a first visit the page starts with the server gone, and a click on the die rolls.
- A new build on the server replaces the old one whole: once its service worker has taken over,
  the page and every file it loads are the new build's, and only the new build's files are kept.
Every wait has a deadline and says what it waited for."""
import contextlib
import http.server
import io
import json
import os
import re
import shutil
import sys
import tempfile
import threading
import time

from PIL import Image

from chromium import WINDOWS, chromium, fail, wait_for, whole_window
import screen

# The name of a file of the site that carries a digest of its content, in its parts.
DIGESTED = re.compile(r"^(?P<stem>[\w-]+)\.(?P<digest>[0-9a-f]{12})(?P<ext>\.\w+)$")
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".png": "image/png",
         ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}


class Server:
    """Serves a site folder, which can be swapped, on a port of its own; each file can be made to
    fail in one of the ways a server or a line fails (FAULTS), and every request is logged."""

    FAULTS = ("missing", "cut on the way", "short on the server", "longer", "other build's script")

    def __init__(self, site):
        self.site = site
        self.faults = {}  # a pattern of file names: a fault
        self.requests = []
        outer = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def handle(self):
                # (A browser that gives up on a file, as on one cut short, resets its connection.)
                with contextlib.suppress(ConnectionError):
                    super().handle()

            def do_GET(self):
                name = self.path.split("?")[0].lstrip("/") or "index.html"
                outer.requests.append(name)
                path = os.path.join(outer.site, name)
                fault = next((f for pattern, f in outer.faults.items()
                              if re.fullmatch(pattern, name)), None)
                if fault == "missing" or not os.path.isfile(path):
                    self.send_error(404)
                    return
                body = open(path, "rb").read()
                length = len(body)
                if fault == "cut on the way":
                    body = body[:length // 2]
                elif fault == "short on the server":
                    body = body[:length // 2]
                    length = len(body)
                elif fault == "longer":
                    body += b"\0" * 1024
                    length = len(body)
                elif fault == "other build's script":
                    body = re.sub(rb"_wasm = '[0-9a-f]+'", b"_wasm = '" + b"0" * 64 + b"'", body)
                    length = len(body)
                self.send_response(200)
                self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1],
                                                           "application/octet-stream"))
                self.send_header("Content-Length", str(length))
                # As docs/web.md advises.
                self.send_header("Cache-Control", "public, max-age=31536000, immutable"
                                 if DIGESTED.match(name) else "no-cache")
                self.end_headers()
                self.wfile.write(body)
                if fault == "cut on the way":
                    self.close_connection = True

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.origin = "http://127.0.0.1:%d" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        """The server gone: nothing answers on its port any more."""
        self.server.shutdown()
        self.server.server_close()


class Page:
    def __init__(self, browser, origin, ui_file):
        self.browser = browser
        self.origin = origin
        self.rects = screen.rects(ui_file)
        for domain in ("Page", "Runtime", "Network"):
            browser.call(domain + ".enable")

    def evaluate(self, expression, wait=False):
        return self.browser.call("Runtime.evaluate", expression=expression, returnByValue=True,
                                 awaitPromise=wait)["result"].get("value")

    def open(self):
        self.browser.events = [e for e in self.browser.events
                               if e.get("method") != "Page.loadEventFired"]
        self.browser.call("Page.navigate", url=self.origin + "/")

    def status(self):
        """What the page says, where it shows it."""
        return self.evaluate("""(() => { const s = document.querySelector('#status');
            return getComputedStyle(s).display === 'none' ? '' : s.innerText; })()""")

    def window_shows(self):
        """The live main window, in place of the picture of it."""
        return self.evaluate("!document.querySelector('#welcome')") and \
            json.loads(self.evaluate(WINDOWS) or "[]")

    def rolls(self, what):
        """A click on the die writes a name into the name box."""
        window = wait_for(self.window_shows, 60, "the main window %s" % what)[0]
        left, top, width, height = window["contents"]
        top += height - self.rects["clientArea"][3]

        def name_pixels():
            shot = self.browser.screenshot()
            x, y, w, h = self.rects["nameDisplay"]
            box = shot.crop((left + x + 2, top + y + 2, left + x + w - 2, top + y + h - 2))
            return sum(1 for p in box.getdata() if sum(p) < 200)

        def drawn():
            area = screen.client_area(self.browser.screenshot())
            return area and area[0] >= self.rects["clientArea"][2]

        wait_for(drawn, 20, "the main window drawn %s" % what)
        if name_pixels():
            fail("the name box is not empty at start %s" % what)
        x, y, w, h = self.rects["die"]
        self.browser.click(left + x + w / 2, top + y + h / 2)
        wait_for(lambda: name_pixels() > 40, 20, "a name after a click on the die %s" % what)


@contextlib.contextmanager
def visit(site, ui_file):
    server = Server(site)
    try:
        with chromium() as browser:
            yield server, Page(browser, server.origin, ui_file)
    finally:
        with contextlib.suppress(OSError):
            server.stop()


def check_progress(site, ui_file, phone):
    """On a slow line: the picture and the name at once, then the progress moving; the live
    window then where the picture was."""
    with visit(site, ui_file) as (server, page):
        if phone:
            width, height, ratio = phone
            page.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                              deviceScaleFactor=ratio, mobile=True)
        size = os.path.getsize(next(os.path.join(site, f) for f in os.listdir(site)
                                    if f.endswith(".wasm")))
        # 1 MB a second after 150 ms: some seconds for the whole program, unpacked, and a
        # quarter of a second or more for the program's script (a quarter of a megabyte), which
        # is asked for after the picture.
        page.browser.call("Network.emulateNetworkConditions", offline=False, latency=150,
                          downloadThroughput=1_000_000, uploadThroughput=100_000)
        page.open()
        seen = wait_for(lambda: page.evaluate("""(() => {
                const picture = document.querySelector('#welcome .window');
                return picture.complete && picture.naturalWidth > 0 &&
                       typeof tumbaris_entry === 'undefined' &&
                       document.querySelector('h1').innerText;
            })()"""), 20, "the picture of the window before the program's script has arrived")
        if seen != "Тумбарис":
            fail("the page's heading says %r" % seen)
        shot = page.browser.screenshot()
        # For a person to look at, in the test's build folder.
        shot.save("loading-%s.png" % ("phone" if phone else "desktop"))
        picture = page.evaluate("""(() => { const r = document.querySelector('#welcome .window')
            .getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()""")
        if not phone:
            # The client area, above the page's own (silver) message.
            status_top = page.evaluate(
                "document.querySelector('#status').getBoundingClientRect().top")
            area = screen.client_area(shot.crop((0, 0, shot.width, int(status_top))))
            designed = page.rects["MainWindow"]
            width, height = page.rects["clientArea"][2:]
            if not area or area[0] != width or area[2] != designed[0] or \
                    area[1] < height or area[3] + area[1] - height <= designed[1]:
                fail("the picture of the window is not at its designed place: %s" % (area,))
        values = []
        text = re.compile(r"Тумбарис загружается: (\d+,\d) МБ из (\d+,\d) МБ")

        def progress():
            reading = page.evaluate("""[document.querySelector('#progress').value,
                document.querySelector('#progress').max, document.querySelector('#status-text')
                .textContent]""")
            if text.fullmatch(reading[2] or ""):
                values.append(reading)
            return page.window_shows()

        wait_for(progress, 60, "the main window after the download")
        # Where Qt puts the window once it has fitted it to the page.
        page_size = page.evaluate("[document.documentElement.clientWidth, "
                                  "document.documentElement.clientHeight]")
        window = whole_window(lambda: json.loads(page.evaluate(WINDOWS)), "Тумбарис", *page_size,
                              "the main window settled in the page")
        if any(abs(a - b) > 1.5 for a, b in zip(window["contents"], picture)):
            fail("the live window %s is not where its picture was: %s" %
                 (window["contents"], picture))
        counts = sorted(set(v for v, _, _ in values))
        if len(counts) < 4 or any(m != size for _, m, _ in values) or counts[0] >= size:
            fail("the progress did not move through the download of %d bytes: %s" %
                 (size, counts))
        if values[-1][2].split(" из ")[1] != "%s МБ" % ("%.1f" % (size / 1048576)).replace(
                ".", ","):
            fail("the progress names the wrong size: %s" % values[-1][2])
        print("on a slow line, on a %s, the page shows the window's picture and its name at "
              "once, the progress moves through %d readings, as: %s; the live window then "
              "takes the picture's place" % ("phone" if phone else "desktop", len(counts),
                                              values[0][2]))


# name, the fault, the page's browser set up so (a function of the Page), what the page must say
FAILURES = [
    ("a browser without WebAssembly", None,
     lambda page: page.browser.call("Page.addScriptToEvaluateOnNewDocument",
                                    source="delete window.WebAssembly"),
     "В этом браузере WebAssembly нет или он выключен"),
    ("the WebAssembly missing", (r"tumbaris\..*\.wasm", "missing"), None,
     r"Не удалось загрузить файл tumbaris\.\w+\.wasm \(сервер ответил: 404\)"),
    ("Qt's loader missing", (r"qtloader\..*\.js", "missing"), None,
     r"Не удалось загрузить файл qtloader\.\w+\.js\."),
    ("the program's script missing", (r"tumbaris\..*\.js", "missing"), None,
     r"Не удалось загрузить файл tumbaris\.\w+\.js\."),
    ("the WebAssembly cut on the way", (r".*\.wasm", "cut on the way"), None,
     r"Файл tumbaris\.\w+\.wasm пришёл не полностью: \d+,\d МБ из \d+,\d МБ"),
    ("the WebAssembly cut short on the server", (r".*\.wasm", "short on the server"), None,
     r"Файл tumbaris\.\w+\.wasm пришёл не полностью: \d+,\d МБ из \d+,\d МБ"),
    ("a WebAssembly of another build", (r".*\.wasm", "longer"), None,
     "Файлы Тумбариса на сервере — от разных его версий"),
    ("a script of another build", (r"tumbaris\..*\.js", "other build's script"), None,
     "Файлы Тумбариса на сервере — от разных его версий"),
    ("JavaScript turned off", None,
     lambda page: page.browser.call("Emulation.setScriptExecutionDisabled", value=True),
     "Тумбарису нужен JavaScript: включите его в настройках браузера"),
]


def check_failures(site, ui_file):
    for name, fault, setup, message in FAILURES:
        with visit(site, ui_file) as (server, page):
            if fault:
                server.faults[fault[0]] = fault[1]
            if setup:
                setup(page)
            page.open()
            deadline = time.monotonic() + 30
            while not re.search(message, page.status() or ""):
                if time.monotonic() > deadline:
                    fail("waited 30 s for the page's message for %s; it says %r" %
                         (name, page.status()))
                time.sleep(0.1)
            said = page.status()
            if "загружается" in said or "запускается" in said:
                fail("for %s the page still says it loads: %r" % (name, said))
            if name != "JavaScript turned off" and not page.evaluate(
                    "[...document.querySelectorAll('#status a')].some(a => "
                    "a.textContent === 'Обновить страницу' && a.offsetWidth > 0)"):
                fail("for %s the page offers no way out: %r" % (name, said))
            if page.evaluate("document.querySelector('#progress').offsetWidth > 0"):
                fail("for %s the page still shows the progress bar" % name)
            print("for %s the page says: %s" % (name, " ".join(said.split())))


def png_size(data):
    return Image.open(io.BytesIO(data)).size


def check_installable_and_offline(site, ui_file):
    with visit(site, ui_file) as (server, page):
        page.open()
        page.rolls("on the first visit")
        # The service worker has every file once it controls the page.
        wait_for(lambda: page.evaluate("navigator.serviceWorker.controller?.state === "
                                       "'activated'"), 30, "the service worker to take over")
        errors = page.browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
        if errors:
            fail("Chromium finds the page not installable: %s" % errors)
        manifest = json.loads(page.browser.call("Page.getAppManifest")["data"])
        for icon in manifest["icons"]:
            size = png_size(open(os.path.join(site, icon["src"]), "rb").read())
            if "%dx%d" % size != icon["sizes"]:
                fail("the manifest's icon %s is %dx%d, not %s" % (icon["src"], *size,
                                                                  icon["sizes"]))
        purposes = sorted(i["purpose"] for i in manifest["icons"])
        if purposes != ["any", "any", "maskable"] or manifest["lang"] != "ru":
            fail("the manifest: %s" % manifest)
        print("Chromium finds the page installable, as «%s», with icons of %s" %
              (manifest["name"], ", ".join(i["sizes"] for i in manifest["icons"])))

        server.stop()
        page.open()
        page.rolls("on a second visit with the server gone")
        print("on a second visit with the server gone the window comes up and a click rolls")


def new_build(site, folder):
    """A copy of the site as another build would be: every file that carries a digest under
    another one, named so in the page, the worker and the manifest, and another build's mark."""
    renamed = {}
    for name in os.listdir(site):
        parts = DIGESTED.match(name)
        new = "%s.%s%s" % (parts["stem"], parts["digest"][::-1], parts["ext"]) if parts else name
        renamed[name] = new
        shutil.copy(os.path.join(site, name), os.path.join(folder, new))
    build = re.search(r'data-build="(\w+)"', open(os.path.join(site, "index.html")).read())[1]
    for text in ("index.html", "sw.js", "manifest.webmanifest"):
        path = os.path.join(folder, text)
        content = open(path, encoding="utf-8").read().replace(build, build[::-1])
        for old, new in renamed.items():
            content = content.replace(old, new)
        open(path, "w", encoding="utf-8").write(content)
    return build[::-1], set(renamed.values())


def check_update(site, ui_file):
    with visit(site, ui_file) as (server, page), tempfile.TemporaryDirectory() as folder:
        page.open()
        wait_for(page.window_shows, 60, "the main window of the first build")
        wait_for(lambda: page.evaluate("navigator.serviceWorker.controller?.state === "
                                       "'activated'"), 30, "the first build's service worker")
        build, files = new_build(site, folder)
        server.site = folder
        del server.requests[:]
        # The first build's page, from its worker, while the browser finds the new worker.
        page.open()
        cached = "caches.keys().then(keys => keys.map(k => k.split(' ').pop()))"
        wait_for(lambda: page.evaluate(cached, wait=True) == [build], 60,
                 "the new build's worker to take over and keep only its own files")
        fetched = set(server.requests)
        missing = sorted(f for f in files if f not in fetched and f != "sw.js" and
                         f != "index.html")
        if missing:
            fail("the new worker did not fetch %s" % missing)
        kept = page.evaluate("caches.keys().then(k => caches.open(k[0])).then(c => c.keys())"
                             ".then(r => r.map(q => q.url.split('/').pop() || './'))", wait=True)
        if set(kept) != (files - {"sw.js", "index.html"}) | {"./"}:
            fail("the new build's cache holds %s" % sorted(kept))
        page.open()
        page.rolls("of the new build")
        if page.evaluate("document.documentElement.dataset.build") != build:
            fail("the page is not the new build's")
        loaded = page.evaluate("performance.getEntriesByType('resource').map(e => "
                               "e.name.split('/').pop())")
        strangers = [f for f in loaded if DIGESTED.match(f) and f not in files]
        if strangers:
            fail("the new build's page loaded the old build's %s" % strangers)
        print("a new build replaces the old one whole: its %d files kept, the old build's "
              "dropped, its page loading only its own" % len(kept))


def main():
    site, ui_file = sys.argv[1], sys.argv[2]
    check_progress(site, ui_file, None)
    check_progress(site, ui_file, (360, 740, 3))
    check_failures(site, ui_file)
    check_installable_and_offline(site, ui_file)
    check_update(site, ui_file)


main()
