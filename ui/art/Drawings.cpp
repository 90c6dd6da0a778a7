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
    {"die", Storage::TrueColour, die},
    {"die-pressed", Storage::TrueColour, pressedDie},
    {"frame-top", Storage::Palette256, frameTop},
    {"frame-bottom", Storage::Palette256, frameBottom},
    {"frame-left", Storage::Palette256, frameLeft},
    {"frame-right", Storage::Palette256, frameRight},
    {"corner-top-left", Storage::Palette256, cornerTopLeft},
    {"corner-top-right", Storage::Palette256, cornerTopRight},
    {"corner-bottom-left", Storage::Palette256, cornerBottomLeft},
    {"corner-bottom-right", Storage::Palette256, cornerBottomRight},
};

} // namespace

std::span<const Drawing> drawings()
{
    return kDrawings;
}

const Drawing* drawingNamed(QStringView name)
{
    for (const Drawing& drawing : kDrawings) {
        if (name == QLatin1String(drawing.name))
            return &drawing;
    }
    return nullptr;
}

} // namespace art
