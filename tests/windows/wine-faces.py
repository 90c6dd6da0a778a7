#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs "Arial" and "Times New Roman" into a Wine prefix's font folder, made from the
Liberation faces of the folder given: the same widths as the Windows faces. Liberation 1.07
(Debian 12's fonts-liberation) is best: its TrueType instructions were written for Windows'
rasteriser, where Liberation 2 (the only one Debian 13 has) carries automatic ones, which leave
the stems of small bold letters thinner. Only the names change.

usage: wine-faces.py LIBERATION_FOLDER WINE_FONT_FOLDER"""
import pathlib
import sys

from fontTools.ttLib import TTFont

FACES = {
    "LiberationSans": ("Liberation Sans", "Arial", "ArialMT", "arial"),
    "LiberationSerif": ("Liberation Serif", "Times New Roman", "TimesNewRomanPSMT", "times"),
}
STYLES = {"Regular": "", "Bold": "bd", "Italic": "i", "BoldItalic": "bi"}


def main():
    source, target = (pathlib.Path(folder) for folder in sys.argv[1:3])
    for stem, (family, windows_family, postscript, file_stem) in FACES.items():
        for style, suffix in STYLES.items():
            face = TTFont(source / f"{stem}-{style}.ttf")
            for record in face["name"].names:
                text = record.toUnicode()
                text = text.replace(family, windows_family).replace(stem, postscript)
                record.string = text
            face.save(target / f"{file_stem}{suffix}.ttf")


if __name__ == "__main__":
    main()
