# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI tests share: finding an accessible by a test, and the program on the bus."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
from waits import within  # noqa: E402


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


def program():
    """The program's application object on the accessibility bus; the test fails without it.
    A sanitizer build beside other tests may take a while to start; the wait ends when it is
    there."""
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        return find(desktop, lambda a: a.getRoleName() == "application" and a.name == "tumbaris", 1)
    app = within(look, 60)
    if app is None:
        sys.exit("FAIL: the program is not on the accessibility bus")
    return app
