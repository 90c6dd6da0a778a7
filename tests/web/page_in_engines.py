# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in the three browser engines, each driven by its own driver: Chromium over its
DevTools protocol, Firefox ESR over its built-in WebDriver BiDi, and WebKitGTK (the engine family
of Safari) over WebKitWebDriver, on a virtual X screen of the test's own.
usage: page_in_engines.py SITE_FOLDER MAIN_WINDOW_UI [ENGINE...]

In each engine: the page starts, the main window is whole in the page, a real click on the die
rolls a name, and each Help window opens from the menu by clicks and closes by its close button.
Every wait has a deadline and says what it waited for."""
import base64
import io
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import urllib.request

import websocket
from PIL import Image

from chromium import (QT_ROOT, WINDOWS, chromium, crop, exchange, fail,
                      page_server, wait_for, whole_window)
import screen
from waits import roll

WIDTH, HEIGHT = 1024, 768

def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class ChromiumPage:
    name = "Chromium"

    def __init__(self, folder):
        self.context = chromium()
        self.browser = self.context.__enter__()
        self.browser.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                          deviceScaleFactor=1, mobile=False)

    def open(self, url):
        self.browser.call("Page.navigate", url=url)

    def evaluate(self, expression):
        return self.browser.call("Runtime.evaluate", expression=expression,
                                 returnByValue=True)["result"].get("value")

    def screenshot(self):
        return self.browser.screenshot()

    def click(self, x, y):
        self.browser.click(x, y)

    def close(self):
        self.context.__exit__(None, None, None)


class FirefoxPage:
    """Firefox ESR, headless, over the WebDriver BiDi it has built in (no geckodriver)."""
    name = "Firefox ESR"

    def __init__(self, folder):
        port = free_port()
        profile = os.path.join(folder, "firefox-profile")
        os.makedirs(profile)
        self.log = open(os.path.join(folder, "firefox.log"), "w")
        self.process = subprocess.Popen(
            [shutil.which("firefox-esr"), "--headless", "--no-remote",
             "--remote-debugging-port=%d" % port, "--profile", profile,
             "--width=%d" % WIDTH, "--height=%d" % HEIGHT],
            stdout=self.log, stderr=subprocess.STDOUT)

        def connected():
            # (Firefox refuses a handshake from a web page's origin.)
            try:
                return websocket.create_connection("ws://127.0.0.1:%d/session" % port,
                                                   timeout=30, suppress_origin=True)
            except (OSError, websocket.WebSocketException):
                return None

        self.socket = wait_for(connected, 60, "Firefox's WebDriver BiDi on port %d" % port)
        self.next_id = 0
        self.call("session.new", capabilities={})
        self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]
        self.call("browsingContext.setViewport", context=self.context,
                  viewport={"width": WIDTH, "height": HEIGHT})

    def call(self, method, **params):
        self.next_id += 1
        message = exchange(self.socket, self.next_id, method, params, [])
        if message.get("type") == "error":
            fail("Firefox: %s: %s" % (method, message.get("message")))
        return message.get("result", {})

    def open(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def evaluate(self, expression):
        # As JSON, which BiDi passes as it is (it gives other values in a form of its own).
        result = self.call("script.evaluate", expression="JSON.stringify(%s)" % expression,
                           awaitPromise=False, target={"context": self.context})
        return json.loads(result.get("result", {}).get("value", "null"))

    def screenshot(self):
        data = self.call("browsingContext.captureScreenshot", context=self.context)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, x, y):
        self.call("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": round(x), "y": round(y)},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}])

    def close(self):
        self.process.kill()
        self.process.wait()
        self.log.close()


class WebKitPage:
    """WebKitGTK's MiniBrowser, over WebKitWebDriver, on a virtual X screen of its own."""
    name = "WebKitGTK"
    BROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self, folder):
        self.log = open(os.path.join(folder, "webkit.log"), "w")
        read, write = os.pipe()
        self.screen = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            fail("Xvfb did not start for WebKitGTK")
        environment = dict(os.environ, DISPLAY=":" + number,
                           # The GPU path of Skia needs a GPU, which a virtual screen lacks.
                           WEBKIT_SKIA_ENABLE_CPU_RENDERING="1")
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            # As root (in a container) there are no user namespaces for WebKit's sandbox.
            environment["WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"] = "1"
        port = free_port()
        self.driver = subprocess.Popen([shutil.which("WebKitWebDriver"), "--port=%d" % port],
                                       env=environment, stdout=self.log,
                                       stderr=subprocess.STDOUT)
        self.url = "http://127.0.0.1:%d" % port

        def session():
            try:
                return self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
                    "webkitgtk:browserOptions": {"binary": self.BROWSER,
                                                 "args": ["--automation"]}}}})
            except OSError:
                return None

        self.url += "/session/" + wait_for(session, 60, "a WebKitWebDriver session")["sessionId"]
        self.request("POST", "/window/rect", {"width": WIDTH, "height": HEIGHT})

    def request(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.url + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=60) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as error:
            fail("WebKitWebDriver: %s %s: %s" % (method, path, error.read()[:500]))

    def open(self, url):
        self.request("POST", "/url", {"url": url})

    def evaluate(self, expression):
        return self.request("POST", "/execute/sync",
                            {"script": "return (%s);" % expression, "args": []})

    def screenshot(self):
        data = self.request("GET", "/screenshot")
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, x, y):
        self.request("POST", "/actions", {"actions": [{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": round(x), "y": round(y)},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}]})

    def close(self):
        try:
            self.request("DELETE", "")
        finally:
            for process in (self.driver, self.screen):
                process.kill()
                process.wait()
            self.log.close()


ENGINES = {"chromium": ChromiumPage, "firefox": FirefoxPage, "webkit": WebKitPage}


def check(page, origin, rects):
    engine = page.name
    page.open(origin + "/")
    width, height = page.evaluate("[innerWidth, innerHeight]")

    def windows():
        return json.loads(page.evaluate(WINDOWS) or "[]")

    def titled(title):
        return next((w for w in windows() if w["title"] == title), None)

    window = whole_window(windows, "Тумбарис", width, height,
                          "the main window whole in the page in %s" % engine)
    # Each canvas of Qt's is one kept in memory, which takes Qt's pictures as they are.
    kept = page.evaluate("[...%s.querySelectorAll('canvas')].map(canvas => canvas"
                         ".getContext('2d').getContextAttributes().willReadFrequently)" % QT_ROOT)
    if not kept or not all(kept):
        fail("Qt's canvases in %s are not all kept in memory (willReadFrequently): %s"
             % (engine, kept))
    left, top, contents_width, contents_height = window["contents"]
    scale = contents_width / rects["clientArea"][2]
    client_top = top + contents_height - rects["clientArea"][3] * scale

    def at(name):
        x, y, w, h = rects[name]
        return left + (x + w / 2) * scale, client_top + (y + h / 2) * scale

    # The name box in the screenshot, whose pixels are the page's at its device pixel ratio.
    x, y, w, h = rects["nameDisplay"]
    ratio = page.evaluate("devicePixelRatio")
    name_box = tuple(round(v * ratio) for v in (left + (x + 2) * scale,
                                                client_top + (y + 2) * scale,
                                                (w - 4) * scale, (h - 4) * scale))

    def name_shown():
        return crop(page.screenshot(), name_box)

    # A click rolls.
    roll(lambda: page.click(*at("die")), name_shown, "the click on the die in %s" % engine)
    print("in %s the main window is whole and a click on the die rolls a name" % engine)

    # Each Help window from the menu by clicks, closed by its close button.
    for title, item in (("tumbaris", 0.25), ("Про программу", 0.75)):
        page.click(left + 20 * scale, top + 8 * scale)
        menu = wait_for(lambda: next((w["box"] for w in windows() if not w["title"]), None),
                        10, "the Help menu open in %s" % engine)
        page.click(menu[0] + menu[2] / 2, menu[1] + menu[3] * item)
        shown = whole_window(windows, title, width, height,
                             "the window «%s» whole in the page in %s" % (title, engine))
        page.click(*shown["close"])
        wait_for(lambda: not titled(title), 10,
                 "the close button to close «%s» in %s" % (title, engine))
        print("in %s «%s» opens from the Help menu and its close button closes it"
              % (engine, title))


def main():
    site, ui_file = sys.argv[1], sys.argv[2]
    engines = sys.argv[3:] or list(ENGINES)
    rects = screen.rects(ui_file)
    evidence = os.environ.get("TUMBARIS_EVIDENCE", "evidence")
    with page_server(site) as origin:
        for engine in engines:
            folder = tempfile.mkdtemp()
            page = ENGINES[engine](folder)
            try:
                check(page, origin, rects)
            except SystemExit:
                # The logs first: after a crash of the page there is no screenshot to take.
                os.makedirs(evidence, exist_ok=True)
                for log in os.listdir(folder):
                    if log.endswith(".log"):
                        shutil.copy(os.path.join(folder, log), evidence)
                try:
                    page.screenshot().save(os.path.join(evidence, engine + ".png"))
                except SystemExit:
                    print("no screenshot of %s after the failure" % engine)
                raise
            finally:
                page.close()
                shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
