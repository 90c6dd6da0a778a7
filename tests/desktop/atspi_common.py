# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI tests share: finding an accessible by a test, and waiting for a condition."""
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


def wait_for(what, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


def program():
    """The program's application object on the accessibility bus; the test fails without it.
    A sanitizer build beside other tests may take a while to start; the wait ends when it is
    there."""
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        return find(desktop, lambda a: a.getRoleName() == "application" and a.name == "tumbaris", 1)
    app = wait_for(look, 60)
    if app is None:
        sys.exit("FAIL: the program is not on the accessibility bus")
    return app
