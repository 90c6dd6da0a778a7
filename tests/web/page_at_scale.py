# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page at one device pixel ratio, as browser zoom or a dense screen gives it (Chromium's
device scale factor), for page_scaled.sh: a screenshot of the main window with the die raised
(FOLDER/raised.png) and one with the die held down (FOLDER/pressed.png), in device pixels.
usage: page_at_scale.py SITE_FOLDER MAIN_WINDOW_UI SCALE FOLDER
Prints LEFT LOWEST: the client area's left edge on the screenshots and the lowest row its top
may lie on (one of the three rows from there, as a top that falls inside a device pixel gives)."""
import json
import os
import sys

from chromium import (PAGE_HEIGHT, PAGE_WIDTH, QT_ROOT, chromium, crop,
                      page_server, settled, wait_for)
import screen

# The main window's contents (menu bar and client area) in the page, in CSS pixels, once Qt has
# put the window at its designed place.
CONTENTS = """JSON.stringify((() => {
    const root = %s;
    const window = root?.querySelector('.qt-window.has-title');
    const canvas = window?.querySelector('canvas.qt-window-content');
    if (!canvas) return null;
    const r = canvas.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height, devicePixelRatio];
})())""" % QT_ROOT


def main():
    site, ui_file, scale, folder = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
    rects = screen.rects(ui_file)
    client_width, client_height = rects["clientArea"][2:]
    os.makedirs(folder, exist_ok=True)
    with page_server(site) as origin, chromium() as browser:
        browser.call("Page.enable")
        browser.call("Emulation.setDeviceMetricsOverride", width=PAGE_WIDTH, height=PAGE_HEIGHT,
                     deviceScaleFactor=scale, mobile=False)
        browser.call("Page.navigate", url=origin + "/")
        browser.wait_event("Page.loadEventFired", 30)

        def placed():
            value = browser.call("Runtime.evaluate", expression=CONTENTS)["result"]["value"]
            contents = json.loads(value)
            return contents if contents and round(contents[0]) == rects["MainWindow"][0] and \
                round(contents[2]) == client_width and contents[4] == scale else None

        left, top, width, height, _ = wait_for(placed, 60, "the main window at %g in the page"
                                               % scale)
        whole_page = (0, 0, round(PAGE_WIDTH * scale), round(PAGE_HEIGHT * scale))
        raised = settled(browser, whole_page, 20, "the page to stop changing at %g" % scale)
        raised.save(os.path.join(folder, "raised.png"))

        # Held down, the die shows pressed (the pictures are checked by page_scaled.sh).
        die_x, die_y, die_width, die_height = rects["die"]
        client_top = top + height - client_height
        x, y = left + die_x + die_width / 2, client_top + die_y + die_height / 2
        die = tuple(round(v * scale) for v in (left + die_x, client_top + die_y,
                                                die_width, die_height))
        browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        browser.mouse("mousePressed", x, y)
        wait_for(lambda: crop(browser.screenshot(), die) != crop(raised, die), 10,
                 "the pressed die while the button is held at %g" % scale)
        settled(browser, whole_page, 20, "the page to stop changing with the die held at %g"
                % scale).save(os.path.join(folder, "pressed.png"))
        browser.mouse("mouseReleased", x, y)
    bottom = round((top + height) * scale)  # the canvas ends on a device pixel's edge
    print(round(left * scale), int(bottom - client_height * scale - 1))


main()
