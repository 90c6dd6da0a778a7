# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a web page in a real browser: Debian's Chromium, headless, driven through its
DevTools protocol, the page served from a local server of the test's own.
usage: page_in_chromium.py SITE_FOLDER MAIN_WINDOW_UI

The main window shows with an empty white name box; a real click on the die rolls a name; the die
shows pressed while held and raised once released, and that press rolls a new name; the Help menu
opens the About window, modal (a click on the die rolls nothing under it), and Escape closes it;
the contacts message the same; closing the main window leaves a page that says the program has
ended. Loaded again, with Qt's support for screen readers turned on (the page's «Enable Screen
Reader» button), the die pressed through the browser's accessibility tree rolls a name that the
tree holds. No error reaches the page's console, and no request leaves the page's origin. Every
wait has a deadline and says what it waited for."""
import base64
import functools
import http.server
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import xml.etree.ElementTree as ElementTree

import websocket
from PIL import Image, ImageChops

SILVER = (192, 192, 192)


def fail(message):
    sys.exit("FAIL: " + message)


def wait_for(check, seconds, what):
    """Tries the check every tenth of a second until it gives a true value or the time is out."""
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("waited %d s for %s" % (seconds, what))
        time.sleep(0.1)


def designed_rects(ui_file):
    """Each control's place in the client area (the central widget), and the window's own on
    the screen, from the window's .ui."""
    rects = {}

    def walk(widget, x0, y0):
        for child in widget.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            x, y = x0, y0
            if rect is not None:
                x += int(rect.findtext("x"))
                y += int(rect.findtext("y"))
                rects[child.get("name")] = (x, y, int(rect.findtext("width")),
                                            int(rect.findtext("height")))
            walk(child, x, y)

    window = ElementTree.parse(ui_file).getroot().find("widget")
    place = window.find("property[@name='geometry']/rect")
    rects["window"] = tuple(int(place.findtext(v)) for v in ("x", "y", "width", "height"))
    central = window.find(".//widget[@name='clientArea']")
    size = central.find("property[@name='minimumSize']/size")
    rects["clientArea"] = (0, 0, int(size.findtext("width")), int(size.findtext("height")))
    walk(central, 0, 0)
    return rects


class Browser:
    """A headless Chromium of the test's own and one page of it, spoken to over DevTools."""

    def __init__(self, profile):
        command = [shutil.which("chromium") or "chromium", "--headless", "--disable-gpu",
                   "--enable-unsafe-swiftshader", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--user-data-dir=" + profile, "--window-size=1024,768",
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
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    fail("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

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

    def mouse(self, kind, x, y):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                  buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def click(self, x, y):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def key(self, name, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                      windowsVirtualKeyCode=code)

    def close(self):
        self.process.kill()
        self.process.wait()


def silver_box(image):
    """The bounding box of the silver pixels: the client area's."""
    silver = Image.new("RGB", image.size, SILVER)
    return ImageChops.difference(image, silver).convert("L").point(
        lambda v: 255 if v == 0 else 0).getbbox()


def changed_box(image, before):
    """The bounding box of what differs between two screenshots, or None."""
    return ImageChops.difference(image, before).getbbox()


def wide(box, width):
    return box is not None and box[2] - box[0] >= width


def crop(image, rect):
    x, y, w, h = rect
    return image.crop((x, y, x + w, y + h))


def dark_pixels(image, rect):
    return sum(1 for p in crop(image, rect).getdata() if sum(p) < 3 * 128)


def main():
    site, ui_file = sys.argv[1], sys.argv[2]
    rects = designed_rects(ui_file)
    client_width, client_height = rects["clientArea"][2:]

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    origin = "http://127.0.0.1:%d" % server.server_address[1]

    profile = tempfile.mkdtemp()
    browser = Browser(profile)
    try:
        for domain in ("Page", "Runtime", "Log", "Network", "DOM", "Accessibility"):
            browser.call(domain + ".enable")
        browser.call("Page.navigate", url=origin + "/")
        browser.wait_event("Page.loadEventFired", 30)

        # The client area: the silver block, once the window stands at its designed place (Qt
        # may show it elsewhere first and then move it there), below its menu bar.
        def client_area():
            shot = browser.screenshot()
            box = silver_box(shot)
            if not wide(box, client_width) or box[3] - box[1] < client_height:
                return None
            left, top = box[2] - client_width, box[3] - client_height
            x, y = rects["window"][:2]
            return (shot, left, top) if left == x and top > y else None

        shot, left, top = wait_for(client_area, 60, "the main window in the page")

        def at(name, dx=0.5, dy=0.5):
            x, y, w, h = rects[name]
            return left + x + w * dx, top + y + h * dy

        def box_of(name):
            x, y, w, h = rects[name]
            return (left + x + 2, top + y + 2, w - 4, h - 4)

        if dark_pixels(shot, box_of("nameDisplay")):
            fail("the name box is not empty at start")

        # A real click on the die rolls a name.
        browser.click(*at("die"))
        wait_for(lambda: dark_pixels(browser.screenshot(), box_of("nameDisplay")) > 40, 20,
                 "a name in the name box after a click on the die")
        print("in Chromium a click on the die rolls a name")

        # Held down, the die shows pressed (its left bevel dark); released, raised, with a new
        # name. A roll may give the name already shown (one time in ten thousand): the die is
        # pressed once more only then, its press having been seen.
        bevel = (int(at("die", 0, 0)[0]) + 9, int(at("die", 0, 0.5)[1]))
        browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=at("die")[0], y=at("die")[1])
        for attempt in (1, 2):
            name_before = crop(browser.screenshot(), box_of("nameDisplay"))
            browser.mouse("mousePressed", *at("die"))
            wait_for(lambda: browser.screenshot().getpixel(bevel)[0] < 150, 10,
                     "the pressed die while the button is held")
            browser.mouse("mouseReleased", *at("die"))
            wait_for(lambda: browser.screenshot().getpixel(bevel)[0] > 200, 10,
                     "the raised die once the button is up")
            # A roll shows in the frame that raises the die.
            if crop(browser.screenshot(), box_of("nameDisplay")) != name_before:
                break
            if attempt == 2:
                fail("two presses on the die that it showed rolled no new name")
        print("in Chromium the die shows pressed while held, and rolls when released")

        # The Help windows: from the menu by the pointer and the keys, modal, closed by Escape.
        # Each is wider than the menu (300 pixels or more), which closes as the window opens.
        menu = (left + 30, top - 12)
        for name, downs in (("About window", 2), ("contacts message", 1)):
            before = browser.screenshot()
            browser.click(*menu)
            wait_for(lambda: changed_box(browser.screenshot(), before), 10,
                     "the Help menu to open")
            for _ in range(downs):
                browser.key("ArrowDown", 40)
            browser.key("Enter", 13)
            wait_for(lambda: wide(changed_box(browser.screenshot(), before), 300), 10,
                     "the %s to open" % name)
            name_before = crop(browser.screenshot(), box_of("nameDisplay"))
            browser.click(*at("die"))
            time.sleep(0.5)  # paces the check: a roll shows within a frame
            if crop(browser.screenshot(), box_of("nameDisplay")) != name_before:
                fail("a click on the die rolled a name under the %s" % name)
            browser.key("Escape", 27)
            wait_for(lambda: not wide(changed_box(browser.screenshot(), before), 100), 10,
                     "Escape to close the %s" % name)
            print("in Chromium the %s opens from the menu, shuts out the die, and Escape closes it"
                  % name)

        # The close button of the window's frame ends the program, and the page says so.
        browser.click(left + client_width - 10, top - 37)
        ended = "document.querySelector('#status').style.display === 'block' && " \
                "document.querySelector('#status-text').textContent"
        text = wait_for(lambda: browser.call("Runtime.evaluate", expression=ended)
                        ["result"].get("value"), 20, "the page to say that the program ended")
        print("in Chromium closing the window leaves: %s" % text)

        # Once more from the start, for a screen reader: Qt exposes the windows to the browser's
        # accessibility tree once the user turns that on. (Qt 6.8.2 then fails to close the
        # window cleanly, so this visit ends without closing it.)
        browser.events = [e for e in browser.events if e.get("method") != "Page.loadEventFired"]
        browser.call("Page.navigate", url=origin + "/")
        browser.wait_event("Page.loadEventFired", 30)
        shot, left, top = wait_for(client_area, 60, "the main window in the page again")

        def node(role, text, field="name"):
            return next((n for n in browser.accessible()
                         if n.get("role", {}).get("value") == role and
                         n.get(field, {}).get("value") == text), None)

        browser.press_element(wait_for(lambda: node("button", "Enable Screen Reader"), 10,
                                       "Qt's «Enable Screen Reader» button in the page"))

        def spoken_name():
            box = node("textbox", "Имя персонажа", "description")
            return box and box.get("value", {}).get("value")

        # The die pressed as a screen reader presses it, through its accessible button.
        browser.press_element(wait_for(lambda: node("button", "Бросить кубик"), 10,
                                       "the die in the accessibility tree"))
        rolled = wait_for(spoken_name, 20, "the rolled name in the accessibility tree")
        if not re.fullmatch(r"[A-Z][A-Za-z']{2,11}", rolled):
            fail("the accessibility tree has %r for the name" % rolled)
        print("in Chromium a screen reader finds the rolled name: %s" % rolled)

        # The program leaves the page's runtime by emscripten's ExitStatus exception, exit
        # code 0: its end, not an error.
        def program_end(event):
            exception = event["params"]["exceptionDetails"].get("exception", {})
            properties = {p["name"]: p["value"]
                          for p in exception.get("preview", {}).get("properties", [])}
            return exception.get("className") == "ExitStatus" and properties.get("status") == "0"

        errors = [e for e in browser.events
                  if e.get("method") == "Runtime.exceptionThrown" and not program_end(e) or
                  (e.get("method") == "Runtime.consoleAPICalled" and
                   e["params"]["type"] == "error") or
                  (e.get("method") == "Log.entryAdded" and
                   e["params"]["entry"]["level"] == "error")]
        if errors:
            fail("errors in the page's console: %s" % json.dumps(errors)[:2000])
        requests = [e["params"]["request"]["url"] for e in browser.events
                    if e.get("method") == "Network.requestWillBeSent"]
        # Pictures that the page holds itself (data: and blob: addresses) fetch nothing.
        foreign = [url for url in requests
                   if not url.startswith((origin + "/", "data:", "blob:"))]
        if foreign:
            fail("requests that left the origin: %s" % foreign)
        print("no console error, and all %d requests stayed on the page's origin" % len(requests))
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


main()
