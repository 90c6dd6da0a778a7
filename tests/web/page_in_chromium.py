# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a web page in a real browser: Debian's Chromium, headless, driven through its
DevTools protocol, the page served from a local server of the test's own.
usage: page_in_chromium.py SITE_FOLDER MAIN_WINDOW_UI [LINUX_START LINUX_ROLLED]

The main window shows with an empty white name box; given grabs of the Linux program's client
area (tests/web/linux_window_grabs.sh), the page's is the same where the two builds must agree,
at start and with a rolled name (tests/lib/matches_linux.py); a real click on the die rolls a
name; the die shows pressed while held and raised once released, and that press rolls a new name;
the Help menu, opened by a click or by F10, opens the About window, modal (a click on the die rolls nothing under it), and
Escape closes it; the contacts message the same, captioned with the program's name; each window
has its title; a double click on the window's title bar does not maximise it; closing the main
window leaves a page that says the program has ended. Loaded
again, with Qt's support for screen readers turned on (the page's button for that, in Russian), the
radio buttons are named «мужское» and «женское» and the menu «Справка» in the browser's accessibility
tree, the die pressed
through the browser's accessibility tree rolls a name that the tree holds, and
that name, selected and copied, is on the clipboard. No error reaches the page's console, and no
request leaves the page's origin. Every wait has a deadline and says what it waited for."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

from PIL import ImageChops

from chromium import (QT_ROOT, WINDOWS, chromium, crop, fail, page_server,
                      settled, wait_for)
import screen
from waits import roll


def changed_box(image, before):
    """The bounding box of what differs between two screenshots, or None."""
    return ImageChops.difference(image, before).getbbox()


def wide(box, width):
    return box is not None and box[2] - box[0] >= width


# The titles of the page's windows, as Qt's frames show them.
TITLES = """JSON.stringify([...(%s?.querySelectorAll('.qt-window .window-name') ?? [])]
    .map(title => title.textContent))""" % QT_ROOT


def window_title(ui_file):
    return ElementTree.parse(ui_file).getroot().findtext(
        "widget/property[@name='windowTitle']/string")


def matches_linux(linux_grabs, page_grabs, ui_file):
    """The page's client area against the Linux program's (tests/lib/matches_linux.py); the
    grabs of both are kept as evidence when they differ."""
    comparer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib",
                            "matches_linux.py")
    with tempfile.TemporaryDirectory() as folder:
        paths = [os.path.join(folder, name) for name in ("page-start.ppm", "page-rolled.ppm")]
        for image, path in zip(page_grabs, paths):
            image.save(path, "PPM")
        if subprocess.call(["/usr/bin/python3", comparer, "web", ui_file, *linux_grabs,
                            *paths]) == 0:
            return
        evidence = os.environ.get("TUMBARIS_EVIDENCE", "evidence")
        os.makedirs(evidence, exist_ok=True)
        for path in [*linux_grabs, *paths]:
            shutil.copy(path, evidence)
        fail("the page's window differs from the Linux program's (the grabs are in %s)"
             % evidence)


def main():
    site, ui_file = sys.argv[1], sys.argv[2]
    linux_grabs = sys.argv[3:5]
    rects = screen.rects(ui_file)
    client_width, client_height = rects["clientArea"][2:]

    with page_server(site) as origin, chromium() as browser:
        for domain in ("Page", "Runtime", "Log", "Network", "DOM", "Accessibility"):
            browser.call(domain + ".enable")
        # As a user allows a page that asks to read the clipboard.
        browser.call("Browser.grantPermissions", origin=origin,
                     permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        browser.call("Page.navigate", url=origin + "/")
        browser.wait_event("Page.loadEventFired", 30)

        # The client area: the silver block, once the window stands at its designed place (Qt
        # may show it elsewhere first and then move it there), below its menu bar.
        def client_area():
            # (Until the program's window is in the page, the page shows a picture of it.)
            if not json.loads(browser.call("Runtime.evaluate", expression=WINDOWS)
                              ["result"]["value"]):
                return None
            shot = browser.screenshot()
            area = screen.client_area(shot)
            if not area or area[0] < client_width or area[1] < client_height:
                return None
            left, top = area[2] + area[0] - client_width, area[3] + area[1] - client_height
            x, y = rects["MainWindow"][:2]
            return (shot, left, top) if left == x and top > y else None

        shot, left, top = wait_for(client_area, 60, "the main window in the page")

        def at(name, dx=0.5, dy=0.5):
            x, y, w, h = rects[name]
            return left + x + w * dx, top + y + h * dy

        def box_of(name):
            x, y, w, h = rects[name]
            return (left + x + 2, top + y + 2, w - 4, h - 4)

        if screen.dark_pixels(shot, box_of("nameDisplay")):
            fail("the name box is not empty at start")
        client = (left, top, client_width, client_height)
        page_grabs = [settled(browser, client, 10, "the window to stop changing at start")]

        # A real click on the die rolls a name.
        browser.click(*at("die"))
        wait_for(lambda: screen.dark_pixels(browser.screenshot(), box_of("nameDisplay")) > 40, 20,
                 "a name in the name box after a click on the die")
        print("in Chromium a click on the die rolls a name")
        if linux_grabs:
            page_grabs.append(settled(browser, client, 10, "the window to stop changing"))
            matches_linux(linux_grabs, page_grabs, ui_file)
            print("the page draws the pictures and the bold texts as the Linux program does")

        # Held down, the die shows pressed (its left bevel dark); released, raised, with a new
        # name, in the frame that raises the die.
        bevel = screen.bevel_point(left, top, rects["die"])

        def die_shows(state):
            return screen.die_state(browser.screenshot(), bevel) == state

        def press_and_release():
            browser.mouse("mousePressed", *at("die"))
            wait_for(lambda: die_shows("pressed"), 10, "the pressed die while the button is held")
            browser.mouse("mouseReleased", *at("die"))
            wait_for(lambda: die_shows("raised"), 10, "the raised die once the button is up")

        browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=at("die")[0], y=at("die")[1])
        roll(press_and_release, lambda: crop(browser.screenshot(), box_of("nameDisplay")),
             "the press on the die that it showed", seconds=0)
        print("in Chromium the die shows pressed while held, and rolls when released")

        def titles():
            return json.loads(browser.call("Runtime.evaluate", expression=TITLES)
                              ["result"]["value"])

        if titles() != [window_title(ui_file)]:
            fail("the page's windows are titled %s" % titles())

        # The Help windows: from the menu by the pointer and the keys, modal, closed by Escape.
        # Each is wider than the menu (300 pixels or more), which closes as the window opens.
        # The contacts message is captioned with the program's name, which it takes from its
        # files' (tumbaris.wasm).
        menu = (left + 30, top - 12)
        about_title = window_title(os.path.join(os.path.dirname(ui_file), "AboutWindow.ui"))
        for name, downs, title, by_key in (("About window", 2, about_title, False),
                                           ("contacts message", 1, "tumbaris", False),
                                           ("About window", 2, about_title, True)):
            before = browser.screenshot()
            if by_key:
                browser.key("F10", 121)
            else:
                browser.click(*menu)
            wait_for(lambda: changed_box(browser.screenshot(), before), 10,
                     "the Help menu to open by %s" % ("F10" if by_key else "a click"))
            for _ in range(downs):
                browser.key("ArrowDown", 40)
            browser.key("Enter", 13)
            wait_for(lambda: wide(changed_box(browser.screenshot(), before), 300), 10,
                     "the %s to open" % name)
            if title not in titles():
                fail("the %s is not titled %s: the titles are %s" % (name, title, titles()))
            name_before = crop(browser.screenshot(), box_of("nameDisplay"))
            browser.click(*at("die"))
            time.sleep(0.5)  # paces the check: a roll shows within a frame
            if crop(browser.screenshot(), box_of("nameDisplay")) != name_before:
                fail("a click on the die rolled a name under the %s" % name)
            browser.key("Escape", 27)
            wait_for(lambda: not wide(changed_box(browser.screenshot(), before), 100), 10,
                     "Escape to close the %s" % name)
            print("in Chromium the %s opens from the menu (%s), shuts out the die, and Escape "
                  "closes it" % (name, "F10" if by_key else "a click"))

        # The page's frame offers no maximise: a double click on its title bar, which would
        # maximise a window that allows it, leaves the window as it is.
        before = browser.screenshot()
        browser.click(left + 100, top - 37, times=2)
        time.sleep(0.5)  # paces the check: a maximised window shows within a frame
        if changed_box(browser.screenshot(), before):
            fail("a double click on the title bar changed the window")
        print("in Chromium a double click on the title bar leaves the window as designed")

        # The close button of the window's frame ends the program, and the page says so.
        browser.click(left + client_width - 10, top - 37)
        ended = "document.querySelector('#status').style.display !== 'none' && " \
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

        browser.press_element(wait_for(
            lambda: node("button", "Включить поддержку чтения с экрана"), 10,
            "the button that turns on the support for screen readers, in Russian"))
        for role, name in (("radio", "мужское"), ("radio", "женское"), ("menuitem", "Справка")):
            wait_for(lambda: node(role, name), 10,
                     "the %s «%s» in the accessibility tree" % (role, name))
        print("in Chromium a screen reader finds the gender choice and the menu by their names")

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

        # The name, selected by a double click and copied with Ctrl+C, is on the clipboard.
        browser.click(*at("nameDisplay"), times=2)
        browser.key("c", 67, physical="KeyC", ctrl=True)

        def clipboard():
            return browser.call("Runtime.evaluate", expression="navigator.clipboard.readText()",
                                awaitPromise=True)["result"].get("value")

        wait_for(lambda: clipboard() == rolled, 10, "the copied name on the clipboard")
        print("in Chromium the name selected and copied is on the clipboard")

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


main()
