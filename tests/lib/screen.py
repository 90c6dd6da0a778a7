#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests read off a picture of the screen, and where the windows' controls lie by their
.ui descriptions: one copy for every test. Python tests import it; shell tests call it as a
command (testlib.sh wraps each use):

  screen.py layout FORM.ui...          every control of each form: "FORM NAME X Y WIDTH HEIGHT"
  screen.py client-area SHOT           the client area on the picture: "WIDTH HEIGHT X Y"
  screen.py dark SHOT WxH+X+Y          how many dark pixels a part of the picture has
  screen.py name-box SHOT              the main window's name box on the picture: "DARK WHITE",
                                       how many of its pixels are dark and how many white
  screen.py die SHOT LEFT TOP [SCALE]  raised, pressed or between: the die of a main window whose
                                       client area's top-left corner is at LEFT,TOP
  screen.py bevel LEFT TOP [SCALE]     where on the screen that is read: "X Y"

A picture is any file that PIL reads (PNG, PPM)."""
import os
import sys
import xml.etree.ElementTree as ElementTree

# PIL (python3-pil) only where a picture is read: the layout needs none.

# The client area's background: the one silver block on a screen with the main window alone.
SILVER = (192, 192, 192)
# The die's left bevel, 9 pixels in and halfway down, is light on the raised die and dark on the
# pressed one; its red is above the first figure raised and below the second pressed.
BEVEL_INSET = 9
RAISED_ABOVE, PRESSED_BELOW = 200, 150
# A pixel is dark below half the scale of grey.
DARK_BELOW = 128


def layout(ui_file, inside=None):
    """Each widget of a form by object name: (class, x, y, width, height); with inside, only the
    widgets under the one of that name. The form itself has its place on the screen; a widget
    directly in it, its place in the form (the client area, which has only a size, at 0,0); a
    widget inside those, its place in that one, summed down the tree: for the main window's
    controls, their place in the client area."""
    places = {}

    def walk(widget, left, top, depth, wanted):
        rect = widget.find("property[@name='geometry']/rect")
        size = widget.find("property[@name='minimumSize']/size")
        x = y = width = height = 0
        if rect is not None:
            x, y, width, height = (int(rect.findtext(k)) for k in ("x", "y", "width", "height"))
        elif size is not None:
            width, height = int(size.findtext("width")), int(size.findtext("height"))
        here = (left + x, top + y) if depth > 2 else (x, y)
        if wanted:
            places[widget.get("name")] = (widget.get("class"), *here, width, height)
        below = here if depth >= 2 else (0, 0)
        for child in widget.findall("widget"):
            walk(child, *below, depth + 1, wanted or widget.get("name") == inside)

    walk(ElementTree.parse(ui_file).getroot().find("widget"), 0, 0, 1, inside is None)
    return places


def rects(ui_file):
    """Each widget's (x, y, width, height), as layout() places it."""
    return {name: place[1:] for name, place in layout(ui_file).items()}


def client_area(image):
    """The client area on the picture, (width, height, x, y): the bounding box of its silver, or
    None where there is none."""
    from PIL import Image, ImageChops

    rgb = image.convert("RGB")
    difference = ImageChops.difference(rgb, Image.new("RGB", rgb.size, SILVER))
    # Silver where no channel differs.
    silver = Image.eval(difference.convert("L", (1, 1, 1, 0)), lambda v: 255 if v == 0 else 0)
    bounds = silver.getbbox()
    if bounds is None:
        return None
    left, top, right, bottom = bounds
    return right - left, bottom - top, left, top


def dark_pixels(image, box):
    """How many pixels of the box (left, top, width, height) are dark."""
    left, top, width, height = box
    grey = image.convert("L").crop((left, top, left + width, top + height))
    return sum(count for level, count in enumerate(grey.histogram()) if level < DARK_BELOW)


def name_box(image, rects):
    """The main window's name box on the picture, where its client area shows whole:
    (dark pixels, white pixels), or None."""
    area = client_area(image)
    client_width, client_height = rects["clientArea"][2:]
    if area is None or area[0] < client_width or area[1] < client_height:
        return None
    width, height, x, y = area
    left, top = x + width - client_width, y + height - client_height
    box_x, box_y, box_width, box_height = rects["nameDisplay"]
    box = (left + box_x, top + box_y, box_width, box_height)
    white = image.convert("RGB").crop((box[0], box[1], box[0] + box[2], box[1] + box[3]))
    return dark_pixels(image, box), sum(1 for pixel in white.getdata() if pixel == (255, 255, 255))


def bevel_point(left, top, die, scale=1):
    """The die's bevel on the screen, for a client area at left, top and a die at
    die = (x, y, width, height) in it, drawn at that scale."""
    x, y, _, height = die
    return int(left + (x + BEVEL_INSET) * scale), int(top + (y + height / 2) * scale)


def die_state(image, point):
    """'raised', 'pressed', or 'between' (a frame on its way) by the bevel's red at the point."""
    red = image.convert("RGB").getpixel(point)[0]
    if red > RAISED_ABOVE:
        return "raised"
    return "pressed" if red < PRESSED_BELOW else "between"


def crop_box(text):
    """ImageMagick's geometry WxH+X+Y as (left, top, width, height)."""
    size, x, y = text.split("+")
    width, height = size.split("x")
    return int(x), int(y), int(width), int(height)


def main_form():
    return os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "ui",
                        "MainWindow.ui")


def main_die(arguments):
    """LEFT TOP [SCALE] from the command line, with the main window's die between: bevel_point's
    arguments."""
    die = rects(main_form())["die"]
    scale = float(arguments[2]) if len(arguments) > 2 else 1
    return int(arguments[0]), int(arguments[1]), die, scale


def main(argv):
    command, arguments = argv[1], argv[2:]
    if command == "layout":
        for ui_file in arguments:
            form = os.path.splitext(os.path.basename(ui_file))[0]
            for name, (_, x, y, width, height) in layout(ui_file).items():
                print(form, name, x, y, width, height)
        return 0
    if command == "bevel":
        print(*bevel_point(*main_die(arguments)))
        return 0
    from PIL import Image

    image = Image.open(arguments[0])
    if command == "client-area":
        area = client_area(image)
        if area is None:
            return 1
        print(*area)
    elif command == "dark":
        print(dark_pixels(image, crop_box(arguments[1])))
    elif command == "name-box":
        reading = name_box(image, rects(main_form()))
        if reading is None:
            return 1
        print(*reading)
    elif command == "die":
        print(die_state(image, bevel_point(*main_die(arguments[1:]))))
    else:
        sys.exit("screen.py: no such reading: " + command)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
