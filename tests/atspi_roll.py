# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the running program over AT-SPI: find the die by its accessible
name, press it through its action, and read the rolled name off the name display."""
import re
import sys
import time

import pyatspi


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    if predicate(root):
        return root
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def main():
    app = None
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        app = find(desktop, lambda a: a.getRoleName() == "application" and a.name == "tumbaris", 1)
        if app is not None:
            break
        time.sleep(0.1)
    if app is None:
        sys.exit("FAIL: the program is not on the accessibility bus")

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

    display = None
    for _ in range(50):
        display = find(app, lambda a: a.description == "Имя персонажа")
        if display is not None and display.name:
            break
        time.sleep(0.1)
    if display is None or not re.fullmatch(r"[A-Z][A-Za-z']{2,11}", display.name or ""):
        sys.exit("FAIL: no name on the name display: %r" % (display and display.name))
    print("the screen reader reads:", display.name)


main()
