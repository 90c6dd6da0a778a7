# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on a Wayland compositor, through its accessibility interface.
usage: atspi_wayland.py roll|about|about-closed|contacts|contacts-closed SYLLABLE_TABLES_HEADER
                        [--keys]
roll: the main window is there under its title; a press on the die rolls a name of the male
tables, and after «женское» a name of the female tables.
about: «Про программу» opens the About window, modal: a press on the die rolls nothing.
about-closed: the About window is not shown (any more), and the die rolls again.
contacts, contacts-closed: the same with «Контакты» and the contacts message.
--keys: a Help window that opens is waited for until it has the keys (where there is a seat)."""
import re
import sys

import pyatspi

from atspi_common import find, program
import waits
from waits import within


def tables(header):
    """The syllables a roll can reach, read from the program's own source."""
    text = open(header, encoding="utf-8").read()
    found = {}
    for name in ("kMaleFirst", "kFemaleFirst", "kMaleSecond", "kFemaleSecond"):
        body = re.search(name + r" = std::to_array<std::string_view>\(\{(.*?)\}\);", text, re.S)
        found[name] = re.findall(r'"([^"]*)"', body.group(1))[:100]
    return found


def is_name_of(name, first, second):
    return any(name.startswith(f) and name[len(f):] in second for f in first)


def press(die):
    """Presses the die; the call returns once the program has handled the press."""
    action = die.queryAction()
    if action.nActions == 0 or not action.doAction(0):
        sys.exit("FAIL: the die refused its press")


def roll(die, display):
    """Presses the die, and returns the name it rolled. The press is known to have reached the
    program, which rolls as it handles it."""
    return waits.roll(lambda: press(die), lambda: display.name, "the press on the die")


def has_keys(window, what):
    """Waits until the window is the active one, which has the keys: the compositor gives it them
    a moment after it shows, and the test's next key is meant for it."""
    if not within(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), 15):
        sys.exit("FAIL: the %s did not get the keys" % what)


def main():
    mode, header = sys.argv[1], sys.argv[2]
    keys = sys.argv[3:] == ["--keys"]
    syllables = tables(header)
    app = program()
    frame = within(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and
                                  a.name == "Тумбарис", 1), 15)
    if frame is None:
        sys.exit("FAIL: no window named Тумбарис")
    die = find(app, lambda a: a.name == "Бросить кубик")
    display = find(app, lambda a: a.description == "Имя персонажа")
    if mode == "roll":
        male = roll(die, display)
        if not is_name_of(male, syllables["kMaleFirst"], syllables["kMaleSecond"]):
            sys.exit("FAIL: %r is no name of the male tables" % male)
        female_button = find(app, lambda a: a.getRole() == pyatspi.ROLE_RADIO_BUTTON and
                             a.name == "женское")
        female_button.queryAction().doAction(0)
        if not within(lambda: female_button.getState().contains(pyatspi.STATE_CHECKED), 15):
            sys.exit("FAIL: «женское» did not become checked")
        female = roll(die, display)
        if not is_name_of(female, syllables["kFemaleFirst"], syllables["kFemaleSecond"]):
            sys.exit("FAIL: %r is no name of the female tables" % female)
        print("on Wayland the screen reader reads %s, then %s" % (male, female))
    elif mode in ("about-closed", "contacts-closed"):
        what = "About window" if mode == "about-closed" else "contacts message"
        shown = lambda: find(app, lambda a: a.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                             and a.getState().contains(pyatspi.STATE_SHOWING), 1)
        if not within(lambda: shown() is None, 15):
            sys.exit("FAIL: the %s is still shown" % what)
        roll(die, display)
        print("on Wayland the %s closes, and the die rolls again" % what)
    elif mode == "contacts":
        item = find(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == "Контакты")
        item.queryAction().doAction(0)
        box = within(lambda: find(app, lambda a: a.getRole() in (pyatspi.ROLE_DIALOG,
                                                                    pyatspi.ROLE_ALERT) and
                                    a.getState().contains(pyatspi.STATE_SHOWING), 1), 15)
        if box is None:
            sys.exit("FAIL: the contacts message did not open")
        if keys:
            has_keys(box, "contacts message")
        print("on Wayland the contacts message opens")
    else:
        item = find(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and
                    a.name == "Про программу")
        item.queryAction().doAction(0)
        about = within(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG and
                                      a.name == "Про программу" and
                                      a.getState().contains(pyatspi.STATE_SHOWING), 1), 15)
        if about is None:
            sys.exit("FAIL: the About window did not open")
        if keys:
            has_keys(about, "About window")
        # The call returns once the program has handled it; an unavailable die offers no press.
        before = display.name
        action = die.queryAction()
        if action.nActions:
            action.doAction(0)
        if display.name != before:
            sys.exit("FAIL: the die rolled under the About window")
        print("on Wayland the About window opens, and shuts out the die")


main()
