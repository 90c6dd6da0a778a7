# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on the screens people hold: phones and tablets in both orientations, by touch, and a
small and a large desktop window, in Debian's Chromium (its phone emulation honours the page's
viewport, and its touch events are real ones).
usage: page_on_screens.py SITE_FOLDER MAIN_WINDOW_UI

On every screen of the table, and again after it is turned: the main window is whole in the
page, at its designed place where it fits there, drawn at the device's own pixels (its canvas has
as many pixels as its box has device pixels), the die at least 44 CSS pixels across. On the touch
screens also: a tap on the die shows the pressed die while the finger is down and rolls a name; a
touch that the system cancels on the die throws nothing, leaves the die raised and the name as it
was, and the next tap rolls; the Help menu and the About window open by taps, the About window
whole in the page; a touch that starts on its close button and ends beside it leaves it open, a
tap on it closes it. Everywhere pinch zoom is allowed over the windows and the page. No error reaches the page's console. Every
wait has a deadline and says what it waited for."""
import json
import sys

from chromium import (QT_ROOT, WINDOWS, chromium, crop, fail, page_server,
                      wait_for, whole_window)
import screen
from waits import roll

# name, width and height in CSS pixels, device pixel ratio, a phone or tablet (touch, the
# viewport meta honoured)
SCREENS = [
    ("smallest phone", 320, 480, 2, True),
    ("phone", 360, 740, 3, True),
    ("large phone", 430, 932, 3, True),
    ("tablet", 768, 1024, 2, True),
    ("small laptop window", 800, 450, 1, False),
    ("desktop", 1280, 800, 1, False),
]

class Page:
    def __init__(self, browser, ui_file):
        self.browser = browser
        self.rects = screen.rects(ui_file)
        self.about_title = None

    def evaluate(self, expression):
        return self.browser.call("Runtime.evaluate", expression=expression,
                                 returnByValue=True)["result"].get("value")

    def windows(self):
        return json.loads(self.evaluate(WINDOWS))


    def scale(self, window):
        """The program's scale in the page: CSS pixels to a designed pixel."""
        return window["contents"][2] / self.rects["clientArea"][2]

    def at(self, window, name, dx=0.5, dy=0.5):
        """A control's point in CSS pixels."""
        left, top, width, height = window["contents"]
        scale = self.scale(window)
        client_top = top + height - self.rects["clientArea"][3] * scale
        x, y, w, h = self.rects[name]
        return left + (x + w * dx) * scale, client_top + (y + h * dy) * scale

    def device_box(self, window, name, ratio):
        """A control's box on a screenshot, in device pixels, a pixel inside its edges."""
        x0, y0 = self.at(window, name, 0, 0)
        x1, y1 = self.at(window, name, 1, 1)
        return (int(x0 * ratio) + 3, int(y0 * ratio) + 3,
                int((x1 - x0) * ratio) - 6, int((y1 - y0) * ratio) - 6)

    def touch(self, kind, points):
        self.browser.call("Input.dispatchTouchEvent", type=kind,
                          touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in
                                       enumerate(points)])


def check_screen(page, name, width, height, ratio):
    """The main window whole in the page, crisp, the die large enough to touch."""
    window = whole_window(page.windows, "Тумбарис", width, height,
                          "the main window whole in the page on the %s (%dx%d)"
                          % (name, width, height))
    scale = page.scale(window)
    die = page.rects["die"][2] * scale
    if die < 44:
        fail("on the %s the die is %.1f CSS pixels across" % (name, die))
    left, top, w, h = window["contents"]
    if [round(w * ratio), round(h * ratio)] != window["pixels"]:
        fail("on the %s the window's %s pixels are not its box of %.2fx%.2f CSS pixels at %g"
             % (name, window["pixels"], w, h, ratio))
    # Where it fits at its designed place, it is there (Qt's place of a window in the page is
    # that of its contents, below its title bar).
    x, y = page.rects["MainWindow"][:2]
    box_width, box_height = window["box"][2:]
    fits = scale == 1 and x + box_width <= width and y + box_height <= height
    if fits and [round(v) for v in window["contents"][:2]] != [x, y]:
        fail("on the %s the main window's contents are at %s, not at its designed place"
             % (name, window["contents"][:2]))
    print("on the %s (%dx%d at %g) the main window is whole at %d,%d, at %d %%, the die %d CSS "
          "pixels" % (name, width, height, ratio, window["box"][0], window["box"][1],
                      round(scale * 100), die))
    return window


def check_touch(page, name, ratio, window):
    browser = page.browser
    die = page.at(window, "die")
    left, top = page.at(window, "clientArea", 0, 0)
    bevel = screen.bevel_point(left * ratio, top * ratio, page.rects["die"],
                               page.scale(window) * ratio)
    name_box = page.device_box(window, "nameDisplay", ratio)

    def name_shown():
        return crop(browser.screenshot(), name_box)

    def pressed(shot):
        return screen.die_state(shot, bevel) == "pressed"

    def press():
        page.touch("touchStart", [die])
        wait_for(lambda: pressed(browser.screenshot()), 10,
                 "the pressed die under the finger on the %s" % name)

    def lift(kind):
        page.touch(kind, [])
        wait_for(lambda: not pressed(browser.screenshot()), 10,
                 "the die raised after a %s on the %s" % (kind, name))

    def tap():
        press()
        lift("touchEnd")

    def tap_rolls(what):
        """A tap shows the pressed die while the finger is down and a new name once it is up."""
        roll(tap, name_shown, "the tap %s on the %s" % (what, name), seconds=0)

    tap_rolls("on the die")
    # A touch that the system takes over ends without a roll, and the die works on.
    before = name_shown()
    press()
    lift("touchCancel")
    if name_shown() != before:
        fail("on the %s a cancelled touch on the die rolled a name" % name)
    tap_rolls("on the die after a cancelled touch")
    print("on the %s a tap rolls, a cancelled touch does not, and the die works on" % name)

    # The About window by taps: «Справка», then «Про программу».
    left, top = window["contents"][:2]
    scale = page.scale(window)
    page.touch("touchStart", [(left + 20 * scale, top + 8 * scale)])
    page.touch("touchEnd", [])

    menu = wait_for(lambda: next((w["box"] for w in page.windows() if not w["title"]), None), 10,
                    "the Help menu open after a tap on the %s" % name)
    # The menu's second item, «Про программу», in its lower half.
    page.touch("touchStart", [(menu[0] + menu[2] / 2, menu[1] + menu[3] * 0.75)])
    page.touch("touchEnd", [])

    def about():
        return next((w for w in page.windows() if w["title"] == "Про программу"), None)

    width, height = page.evaluate("[innerWidth, innerHeight]")
    shown = whole_window(page.windows, "Про программу", width, height,
                         "the About window whole in the page on the %s" % name)
    # A touch that leaves the close button before it ends closes nothing.
    close = shown["close"]
    page.touch("touchStart", [close])
    page.touch("touchMove", [(close[0] - 60, close[1] + 40)])
    page.touch("touchEnd", [])
    if not about():
        fail("on the %s a touch that left the close button closed the About window" % name)
    page.touch("touchStart", [close])
    page.touch("touchEnd", [])
    wait_for(lambda: not about(), 10, "a tap on the close button to close the About window")
    print("on the %s the Help menu and the About window work by taps, the window whole" % name)


# Whether the browser may zoom the page by a pinch at a point: the viewport allows zoom, and no
# element there, from the one under the finger up to the page, forbids pinch zoom.
PINCH_ALLOWED = """(() => {
    const viewport = document.querySelector('meta[name=viewport]')?.content ?? '';
    if (/user-scalable\\s*=\\s*(no|0)|maximum-scale\\s*=\\s*1(\\D|$)/.test(viewport))
        return 'the viewport forbids zoom: ' + viewport;
    const root = %s;
    for (let e = root.elementFromPoint(%%f, %%f); e; e = e.parentNode?.host ?? e.parentElement) {
        const action = getComputedStyle(e).touchAction;
        if (action !== 'auto' && !action.includes('pinch-zoom') && action !== 'manipulation')
            return (e.className || e.tagName) + ' has touch-action: ' + action;
    }
    return 'allowed';
})()""" % QT_ROOT


def check_pinch(page, name, window):
    """Pinch zoom is allowed over the die, the name and the page beside the windows."""
    for what, point in (("the die", page.at(window, "die")),
                        ("the name box", page.at(window, "nameDisplay")),
                        ("the page", (1, 1))):
        answer = page.evaluate(PINCH_ALLOWED % point)
        if answer != "allowed":
            fail("on the %s pinch zoom over %s is forbidden: %s" % (name, what, answer))
    print("on the %s pinch zoom is allowed over the windows and the page" % name)


def main():
    site, ui_file = sys.argv[1], sys.argv[2]
    with page_server(site) as origin:
        for name, width, height, ratio, mobile in SCREENS:
            with chromium() as browser:
                for domain in ("Page", "Runtime", "Log"):
                    browser.call(domain + ".enable")
                page = Page(browser, ui_file)

                def show(width, height):
                    browser.call("Emulation.setDeviceMetricsOverride", width=width,
                                 height=height, deviceScaleFactor=ratio, mobile=mobile)

                show(width, height)
                if mobile:
                    browser.call("Emulation.setTouchEmulationEnabled", enabled=True,
                                 maxTouchPoints=5)
                browser.call("Page.navigate", url=origin + "/")
                browser.wait_event("Page.loadEventFired", 30)
                window = check_screen(page, name, width, height, ratio)
                check_pinch(page, name, window)
                if mobile:
                    check_touch(page, name, ratio, window)
                # Turned: the windows fit again, the main window back at its designed place
                # wherever it fits there.
                show(height, width)
                window = check_screen(page, name + " turned", height, width, ratio)
                if mobile:
                    check_touch(page, name + " turned", ratio, window)
                show(width, height)
                check_screen(page, name + " turned back", width, height, ratio)
                errors = [e for e in browser.events
                          if e.get("method") == "Runtime.exceptionThrown" or
                          (e.get("method") == "Runtime.consoleAPICalled" and
                           e["params"]["type"] == "error") or
                          (e.get("method") == "Log.entryAdded" and
                           e["params"]["entry"]["level"] == "error")]
                if errors:
                    fail("errors in the page's console on the %s: %s"
                         % (name, json.dumps(errors)[:2000]))


if __name__ == "__main__":
    main()
