# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits until the program's name box holds a name, as the accessibility bus tells it: a roll has
reached the tree that a screen reader reads. Fails after 20 seconds.
usage: atspi_name_shown.py"""
import sys

from atspi_common import find, program
from waits import within


def main():
    app = program()

    def named():
        display = find(app, lambda a: a.description == "Имя персонажа")
        return display is not None and display.name != ""

    if not within(named, 20):
        sys.exit("FAIL: the name box holds no name on the accessibility bus")


if __name__ == "__main__":
    main()
