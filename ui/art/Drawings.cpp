// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Art.h"
#include "ArtCommon.h"

#include <QLatin1String>

namespace art {

namespace {

// Ties each name to its drawing in one constexpr table, which callers can walk whole or search by
// name.
constexpr Drawing kDrawings[] = {
    {"die", die},
    {"die-pressed", pressedDie},
    {"frame-top", frameTop},
    {"frame-bottom", frameBottom},
    {"frame-left", frameLeft},
    {"frame-right", frameRight},
    {"corner-top-left", cornerTopLeft},
    {"corner-top-right", cornerTopRight},
    {"corner-bottom-left", cornerBottomLeft},
    {"corner-bottom-right", cornerBottomRight},
};

} // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const Drawing> drawings()
{
    return kDrawings;
}

const Drawing* drawingNamed(QStringView name)
{
    for (const Drawing& drawing : kDrawings) {
        // The match is exact and case-sensitive: "die" finds the first entry, "Die" falls through
        // to nullptr.
        if (name == QLatin1String(drawing.name))
            return &drawing;
    }
    return nullptr;
}

} // namespace art
