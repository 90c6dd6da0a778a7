// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringView>
#include <span>

// The pictures of the main window that the program draws itself: the die, the pressed die and the
// pieces of the ornamental frame. assets/ holds them as drawn at 100 %, and that is what the
// windows show at 100 %. At any other screen scale the program draws them anew at that scale, so
// that their edges fall on the screen's own pixels instead of being smoothed out of the 100 %
// bitmap. tools/art/ writes the files from the same drawings.
namespace art {

// How a picture is kept in assets/.
enum class Storage { TrueColour, Palette256, BaselineJpeg };

struct Drawing {
    const char* fileName; // in assets/, and in the resources under :/pictures/
    Storage storage;
    // The picture in device pixels, its size at 100 % times the scale, rounded, and that scale
    // its device pixel ratio. Transparent ones are keyed as their files are: the key colour
    // wherever the window is to show through.
    QImage (*draw)(qreal scale);
};

std::span<const Drawing> drawings();

// The drawing kept under that file name, or null for a picture that is only kept as a file.
const Drawing* drawingOf(QStringView fileName);

} // namespace art
