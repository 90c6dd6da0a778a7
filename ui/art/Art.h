// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringView>
#include <span>

// The pictures of the main window that the program draws itself: the die, the pressed die and the
// pieces of the ornamental frame. The windows draw them at the screen's scale, 100 % included, so
// that their edges fall on the screen's own pixels instead of being smoothed out of a bitmap.
// tools/art/ writes them at 100 % as the tests' reference pictures, from the same drawings.
namespace art {

struct Drawing {
    const char* name; // what a window's picture box names it by; its reference file is name.png
    // The picture in device pixels, its size at 100 % times the scale, rounded, and that scale
    // its device pixel ratio. Transparent ones are keyed as their files are: the key colour
    // wherever the window is to show through.
    QImage (*draw)(qreal scale);
};

std::span<const Drawing> drawings();

// The drawing of that name, or null.
const Drawing* drawingNamed(QStringView name);

} // namespace art
