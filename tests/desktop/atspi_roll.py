# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the running program over AT-SPI: find the die by its accessible
name, press it through its action, and read the rolled name off the name display. Then each Help
item: its press action answers at once, with its window open, and while that window is open
nothing in the main window acts on a screen reader's request: not the Help items' presses, not
the Help menu's show-menu, not the toggle of a gender, not the die's press. Each such call
returns once the program has handled it, so what it left is there to see at once; afterwards
the same requests work."""
import re
import subprocess
import sys
import time

import pyatspi

from atspi_common import find, program
from waits import within


def main():
    app = program()

    die = find(app, lambda a: a.name == "Бросить кубик")
    if die is None or die.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        sys.exit("FAIL: no die button")
    hidden = find(app, lambda a: a.getRole() == pyatspi.ROLE_IMAGE
                  and a.getState().contains(pyatspi.STATE_SHOWING))
    if hidden is not None:
        sys.exit("FAIL: a decorative picture is shown to assistive technology")

    action = die.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit("FAIL: the die offers no press action: %s" % names)
    action.doAction(names.index("Press"))

    def named_display():
        found = find(app, lambda a: a.description == "Имя персонажа")
        return found if found is not None and found.name else None
    display = within(named_display, 15) or find(app, lambda a: a.description == "Имя персонажа")
    if display is None or not re.fullmatch(r"[A-Z][A-Za-z']{2,11}", display.name or ""):
        sys.exit("FAIL: no name on the name display: %r" % (display and display.name))
    print("the screen reader reads:", display.name)

    for item_name, window_name in (("Контакты", None), ("Про программу", "Про программу")):
        check_help_item(app, die, display, item_name, window_name)


def check_help_item(app, die, display, item_name, window_name):
    item = find(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == item_name)
    if item is None:
        sys.exit("FAIL: no menu item %s" % item_name)
    # The window stays open until this test closes it, after the call: a press that waited for
    # the window would not answer before D-Bus gives up (25 s). The limit leaves room for the
    # slowest build the suite runs (the sanitizers, beside other tests) and still tells the two
    # apart.
    action = item.queryAction()
    started = time.monotonic()
    action.doAction(0)
    took = time.monotonic() - started
    if took > 5.0:
        sys.exit("FAIL: the press on %s took %.1f s to answer" % (item_name, took))

    def modal_window():
        for child in children(app):
            if child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and \
                    child.getState().contains(pyatspi.STATE_SHOWING) and \
                    (window_name is None or child.name == window_name):
                return child
        return None
    window = within(modal_window, 15)
    if window is None:
        sys.exit("FAIL: %s opened no window" % item_name)
    print("%s answered in %.2f s and opened %r" % (item_name, took, window.name))

    before = display.name
    help_menu, female, male = help_menu_and_genders(app)
    for other in ("Контакты", "Про программу"):
        press(find(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == other))
    act(help_menu, "ShowMenu")
    act(female, "Toggle")
    press(die)
    windows = [child for child in children(app)
               if child.getState().contains(pyatspi.STATE_SHOWING)]
    if len(windows) != 2:
        sys.exit("FAIL: %d windows on screen under the %s window: %s"
                 % (len(windows), item_name, [w.name for w in windows]))
    if showing_menu(help_menu):
        sys.exit("FAIL: the Help menu opened under the %s window" % item_name)
    if not male.getState().contains(pyatspi.STATE_CHECKED):
        sys.exit("FAIL: the gender changed under the %s window" % item_name)
    if display.name != before:
        sys.exit("FAIL: the die rolled under the %s window" % item_name)

    # Close it as a user would, and see it go.
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    if within(lambda: modal_window() is None, 15) is None:
        sys.exit("FAIL: the %s window did not close" % item_name)

    # The same requests work again: the refusals above were the window's doing.
    act(help_menu, "ShowMenu")
    if within(lambda: showing_menu(help_menu), 15) is None:
        sys.exit("FAIL: the Help menu's show-menu does nothing after the %s window" % item_name)
    act(help_menu, "ShowMenu")  # and closes it
    if within(lambda: not showing_menu(help_menu), 15) is None:
        sys.exit("FAIL: the Help menu stayed open after the %s window" % item_name)
    act(female, "Toggle")
    if not female.getState().contains(pyatspi.STATE_CHECKED):
        sys.exit("FAIL: no gender toggles after the %s window" % item_name)
    act(male, "Toggle")
    if not male.getState().contains(pyatspi.STATE_CHECKED):
        sys.exit("FAIL: the choice did not come back to мужское")


def children(accessible):
    # A window that closes between the count and the walk is no child any more.
    found = (accessible.getChildAtIndex(i) for i in range(accessible.childCount))
    return [child for child in found if child is not None]


def help_menu_and_genders(app):
    help_menu = find(app, lambda a: a.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)
                     and a.name == "Справка")
    female = find(app, lambda a: a.getRole() == pyatspi.ROLE_RADIO_BUTTON and a.name == "женское")
    male = find(app, lambda a: a.getRole() == pyatspi.ROLE_RADIO_BUTTON and a.name == "мужское")
    if None in (help_menu, female, male):
        sys.exit("FAIL: no Help menu or gender buttons")
    return help_menu, female, male


def showing_menu(help_menu):
    """Whether the Help menu's list of items is on screen."""
    return find(help_menu, lambda a: a.name == "Контакты"
                and a.getState().contains(pyatspi.STATE_SHOWING)) is not None


def act(accessible, name):
    """Asks for the action of that name, where the accessible offers it now: Qt offers none on a
    control that is unavailable, which is one of the ways it refuses."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name in names:
        action.doAction(names.index(name))


def press(accessible):
    act(accessible, "Press")


main()
