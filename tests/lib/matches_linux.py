#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares grabs of the main window's client area (below the menu bar) from the Linux program
with grabs from another build of it (the Windows program, the web page), where the two must
agree: every picture pixel for pixel, and every bold text as bold. Regions come from the window's
.ui description.

A bold face draws the stems of 12 and 13 px letters two pixels wide and those of the 37 px name
four or five; a regular face of the same size draws most of them one and three pixels wide. So a text's
weight is the share of its strokes (runs of at least half-covered pixels along a row) that are at
least that wide; the two programs may differ by hinting, but not by a face.

usage: matches_linux.py OTHER MAIN_WINDOW_UI LINUX_START LINUX_ROLLED OTHER_START OTHER_ROLLED
(OTHER names the other build in what is printed; the grabs as binary PPM files: at start, and
with a rolled name)"""
import sys
import xml.etree.ElementTree as ElementTree

from screen import layout

# The radio indicator differs from style to style; the text starts after it.
RADIO_INDICATOR = 16
# Stems this wide or wider count as bold, by the text's pixel size.
BOLD_STEM = {12: 2, 13: 2, 37: 4}
# A bold text's share of bold strokes: at least this much outright, and at least this much of the
# Linux program's. Measured with Liberation faces: bold 0.6 to 0.95 in both programs; regular
# 0.10 to 0.26 at 12 and 13 px, about 0.3 at 37 px, under a third of the same text in bold.
FLOOR = 0.4
AGREEMENT = 0.5


def read_ppm(path):
    """A grab (binary PPM, 8 bits a channel) as rows of (red, green, blue)."""
    with open(path, "rb") as file:
        data = file.read()
    fields, offset = [], 0
    while len(fields) < 4:
        while data[offset:offset + 1].isspace():
            offset += 1
        end = offset
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[offset:end])
        offset = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not a binary PPM with 8 bits a channel")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[offset + 1:]
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def grey(region):
    return [[(r * 299 + g * 587 + b * 114) // 1000 for r, g, b in row] for row in region]


def crop(rows, x, y, width, height):
    return [row[x:x + width] for row in rows[y:y + height]]


def bold_share(region, stem):
    """The share of a text's strokes that are at least `stem` pixels wide."""
    levels = [level for row in region for level in row]
    background = max(set(levels), key=levels.count)
    ink = min(levels)
    if background - ink < 60:
        return None  # no text here
    strokes = wide = 0
    for row in region:
        run = 0
        for level in list(row) + [background]:
            if (background - level) * 2 > background - ink:
                run += 1
            elif run:
                strokes += 1
                wide += run >= stem
                run = 0
    return wide / strokes


def bold_texts(root):
    """The controls that the client area's style sheet sets in a bold face, with its pixel size."""
    sheet = root.find(".//widget[@name='clientArea']/property[@name='styleSheet']/string").text
    texts = {}
    for rule in sheet.split("}"):
        if "{" not in rule:
            continue
        selectors, declarations = rule.split("{")
        for declaration in declarations.split(";"):
            name, _, value = declaration.partition(":")
            words = value.split()
            if name.strip() == "font" and "bold" in words:
                size = next(int(word[:-2]) for word in words if word.endswith("px"))
                for selector in selectors.split(","):
                    texts[selector.strip().lstrip("#")] = size
    return texts


def main():
    other, ui_path, linux_start, linux_rolled, other_start, other_rolled = sys.argv[1:7]
    grabs = {
        "Linux": (read_ppm(linux_start), read_ppm(linux_rolled)),
        other: (read_ppm(other_start), read_ppm(other_rolled)),
    }
    root = ElementTree.parse(ui_path).getroot()
    places = layout(ui_path, inside="clientArea")
    faults = []

    # Pictures: the frame and the die at start, pixel for pixel, where no other control lies over
    # them (the group box's frame, drawn by each platform's style, reaches into a corner).
    others = [place[1:] for place in places.values() if place[0] != "PictureBox"]
    pictures = [name for name, (kind, *_) in places.items()
                if kind == "PictureBox" and name != "pressedDie"]  # the pressed die is hidden
    for name in pictures:
        _, left, top, width, height = places[name]
        differing = compared = 0
        for y in range(top, top + height):
            for x in range(left, left + width):
                if any(ox <= x < ox + ow and oy <= y < oy + oh for ox, oy, ow, oh in others):
                    continue
                compared += 1
                differing += grabs["Linux"][0][y][x] != grabs[other][0][y][x]
        if differing:
            faults.append(f"{name}: {differing} of {compared} pixels differ")

    # Bold texts: the prompts and the radio texts at start, the name once rolled.
    for name, size in bold_texts(root).items():
        kind, x, y, width, height = places[name]
        skip = RADIO_INDICATOR if kind == "GroupRadioButton" else 0
        grab = 1 if name == "nameDisplay" else 0
        stem = BOLD_STEM[size]
        shares = {}
        for build, images in grabs.items():
            shares[build] = bold_share(grey(crop(images[grab], x + skip, y, width - skip, height)), stem)
        print(f"{name}: strokes at least {stem} px wide: "
              + ", ".join(f"{build} {share if share is None else round(share, 2)}"
                          for build, share in shares.items()))
        if None in shares.values():
            faults.append(f"{name}: no text found in one of the grabs")
            continue
        for build, share in shares.items():
            if share < FLOOR:
                faults.append(f"{name}: the {build} program draws it in a regular face")
        if shares[other] < AGREEMENT * shares["Linux"]:
            faults.append(f"{name}: the {other} program draws it much lighter than Linux")

    # At start the focus is on a radio button, but no focus frame shows until the keyboard is
    # used (Windows' default; Qt's Fusion style on Linux never draws one there). The frame is
    # dotted grey or black, the text purple.
    for name, (kind, x, y, width, height) in places.items():
        if kind != "GroupRadioButton":
            continue
        for build, images in grabs.items():
            region = crop(images[0], x + RADIO_INDICATOR, y, width - RADIO_INDICATOR, height)
            neutral = sum(max(pixel) - min(pixel) < 24 and max(pixel) < 128
                          for row in region for pixel in row)
            if neutral > 4:
                faults.append(f"{name}: the {build} program draws a focus frame at start")

    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
