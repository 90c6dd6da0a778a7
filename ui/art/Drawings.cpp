// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Art.h"
#include "ArtCommon.h"

#include <QLatin1String>

namespace art {

namespace {

// The frame's flat gold and darks fit in 256 colours; the die keeps true colour for the smooth
// shading of its face and pips.
constexpr Drawing kDrawings[] = {
    {"die.png", Storage::TrueColour, die},
    {"die-pressed.png", Storage::TrueColour, pressedDie},
    {"frame-top.png", Storage::Palette256, frameTop},
    {"frame-bottom.png", Storage::Palette256, frameBottom},
    {"frame-left.png", Storage::Palette256, frameLeft},
    {"frame-right.png", Storage::Palette256, frameRight},
    {"corner-top-left.png", Storage::Palette256, cornerTopLeft},
    {"corner-top-right.png", Storage::Palette256, cornerTopRight},
    {"corner-bottom-left.png", Storage::Palette256, cornerBottomLeft},
    {"corner-bottom-right.png", Storage::Palette256, cornerBottomRight},
};

} // namespace

std::span<const Drawing> drawings()
{
    return kDrawings;
}

const Drawing* drawingOf(QStringView fileName)
{
    for (const Drawing& drawing : kDrawings) {
        if (fileName == QLatin1String(drawing.fileName))
            return &drawing;
    }
    return nullptr;
}

} // namespace art
