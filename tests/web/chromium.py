# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page's tests share: Debian's Chromium, headless, spoken to over its DevTools
protocol; a local server of the test's own for the page; and reading screenshots. Waits and
the windows' layout are the other tests' (tests/lib)."""
import base64
import contextlib
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
from waits import fail, wait_for  # noqa: E402,F401 (the page's tests take them from here)

# The browser window's size in CSS pixels.
PAGE_WIDTH, PAGE_HEIGHT = 1024, 768
# The root in the page under which Qt puts its windows (a shadow DOM of its own), in JavaScript.
QT_ROOT = "document.querySelector('#qt-shadow-container')?.shadowRoot"
# Qt's shown windows in the page, each with its title ("" for a menu), its box and its contents'
# box in CSS pixels (left, top, width, height), its canvas's size in pixels and the middle of its
# close button, in JavaScript.
WINDOWS = """JSON.stringify([...(%s?.querySelectorAll('.qt-window') ?? [])]
    .filter(w => w.style.display !== 'none' && w.getBoundingClientRect().width > 0)
    .map(w => {
        const box = e => { const r = e.getBoundingClientRect();
                           return [r.left, r.top, r.width, r.height]; };
        const canvas = w.querySelector('canvas.qt-window-content');
        const close = [...w.querySelectorAll('.title-bar .image-button.action-button')]
            .filter(b => b.getBoundingClientRect().width > 0).pop();
        const middle = ([x, y, w, h]) => [x + w / 2, y + h / 2];
        return {title: w.querySelector('.window-name')?.textContent ?? '', box: box(w),
                contents: box(canvas), pixels: [canvas.width, canvas.height],
                close: close ? middle(box(close)) : null};
    }))""" % QT_ROOT


def inside(box, width, height):
    """Whether a box (left, top, width, height) lies whole in a page of that size."""
    x, y, w, h = box
    return x >= 0 and y >= 0 and x + w <= width + 0.5 and y + h <= height + 0.5


def whole_window(windows, title, width, height, what):
    """The window of that title (from windows(), WINDOWS's list) once it is whole in a page of
    that size and the same on two looks a third of a second apart: the page's size, or the window,
    has reached the program, which has fitted its windows to the page."""
    last = [None]

    def whole():
        window = next((w for w in windows() if w["title"] == title), None)
        if not window or not inside(window["box"], width, height):
            return None
        if window != last[0]:
            last[0] = window
            time.sleep(0.3)
            return None
        return window

    return wait_for(whole, 30, what)


class Browser:
    """A headless Chromium of the test's own and one page of it, spoken to over DevTools."""

    def __init__(self, profile):
        command = [shutil.which("chromium") or "chromium", "--headless", "--disable-gpu",
                   "--enable-unsafe-swiftshader", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--user-data-dir=" + profile,
                   "--window-size=%d,%d" % (PAGE_WIDTH, PAGE_HEIGHT),
                   "--remote-debugging-port=0", "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # Chromium refuses to start as root without it
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        port = wait_for(lambda: os.path.exists(port_file) and open(port_file).readline().strip(),
                        30, "Chromium's DevTools port")
        pages = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json/list" % port))
        page = next(p for p in pages if p["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=30)
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        message = exchange(self.socket, self.next_id, method, params, self.events)
        if "error" in message:
            fail("%s: %s" % (method, message["error"]))
        return message.get("result", {})

    def wait_event(self, method, seconds):
        """Reads the browser's events until one of that kind comes, or the time is out."""
        deadline = time.monotonic() + seconds
        while not any(e.get("method") == method for e in self.events):
            if time.monotonic() > deadline:
                fail("waited %d s for the browser's %s" % (seconds, method))
            self.socket.settimeout(max(0.1, deadline - time.monotonic()))
            try:
                self.events.append(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.socket.settimeout(30)

    def accessible(self):
        return self.call("Accessibility.getFullAXTree")["nodes"]

    def press_element(self, node):
        """Presses the page element behind an accessible node, as a screen reader does."""
        element = self.call("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])
        self.call("Runtime.callFunctionOn", objectId=element["object"]["objectId"],
                  functionDeclaration="function() { this.click(); }")

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def mouse(self, kind, x, y, count=1):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                  buttons=1 if kind == "mousePressed" else 0, clickCount=count)

    def click(self, x, y, times=1):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for count in range(1, times + 1):
            self.mouse("mousePressed", x, y, count)
            self.mouse("mouseReleased", x, y, count)

    def key(self, name, code, physical=None, ctrl=False):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=physical or name,
                      windowsVirtualKeyCode=code, modifiers=2 if ctrl else 0)

    def close(self):
        self.process.kill()
        self.process.wait()


def exchange(socket, number, method, params, events):
    """Sends a command numbered so over a browser's socket (DevTools and WebDriver BiDi speak
    alike) and gives its answer; what else comes first, the browser's events, goes to events."""
    socket.send(json.dumps({"id": number, "method": method, "params": params}))
    while True:
        message = json.loads(socket.recv())
        if message.get("id") == number:
            return message
        events.append(message)


@contextlib.contextmanager
def page_server(site):
    """Serves the folder on a port of its own on this machine; gives the page's origin."""

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield "http://127.0.0.1:%d" % server.server_address[1]
    finally:
        server.shutdown()


@contextlib.contextmanager
def chromium():
    """A headless Chromium with a profile of its own, gone afterwards."""
    profile = tempfile.mkdtemp()
    browser = Browser(profile)
    try:
        yield browser
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)


def crop(image, rect):
    x, y, w, h = rect
    return image.crop((x, y, x + w, y + h))


def settled(browser, rect, seconds, what):
    """A part of the page once two screenshots in a row show it the same."""
    last = [None]

    def same():
        now = crop(browser.screenshot(), rect)
        if now == last[0]:
            return now
        last[0] = now
        return None

    return wait_for(same, seconds, what)
