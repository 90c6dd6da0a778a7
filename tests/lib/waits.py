# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits for the Python tests, as testlib.sh's poll for the shell ones: a check tried every tenth
of a second until it gives a true value or its seconds of the clock have passed, however long each
try takes. wait_for fails the test, saying what it waited for; within leaves the failure to the
caller. And a roll that tells a name repeated from a click that was lost."""
import sys
import time


def fail(message):
    sys.exit("FAIL: " + message)


def within(check, seconds):
    """The check's first true value, or None once the time is out."""
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def wait_for(check, seconds, what):
    """The check's first true value; the test fails once the time is out."""
    value = within(check, seconds)
    if not value:
        fail("waited %d s for %s" % (seconds, what))
    return value


def roll(click, shown, what, reached=None, seconds=10):
    """Clicks (click()) until shown() differs from what it was before, and returns that. A roll may
    give the name it replaces (one time in ten thousand), so a click that reached the program and
    changed nothing is followed by one more, which must change it. reached() tells, after a click,
    whether the program had it; without it, click() itself makes sure (waiting for the press to
    show, say)."""
    before = shown()
    for _ in (1, 2):
        click()
        if within(lambda: shown() != before, seconds):
            return shown()
        if reached is not None and not reached():
            fail("%s did not reach the program" % what)
    fail("%s, twice, reached the program and rolled no new name" % what)
