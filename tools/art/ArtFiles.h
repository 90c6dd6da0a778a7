// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture files: in assets/ the emblem of the About window and the program icon at its sizes;
// in tests/auto/reference/ the windows' drawings (ui/art/) at 100 %, as the tests' reference.

#include "Art.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace art {

// How a picture is kept in its file.
enum class Storage { TrueColour, Palette256, BaselineJpeg };

struct Picture {
    QString fileName;
    QImage image;
    Storage storage;
};

bool save(const Picture& picture, const QString& path);

// The icon for Windows (.ico) and macOS (.icns): the same drawing at the sizes they hold.
std::vector<QImage> iconSizes();

// The emblem, the program icon's sizes for the desktops and the web page's icons (for its
// manifest and Apple's touch icon).
std::vector<Picture> emblemPictures();

// The emblem, fitted into and centred on `target`.
void drawEmblem(QPainter& painter, const QRectF& target);

// The windows' drawings at 100 %, kept as the tests' reference pictures.
std::vector<Picture> referencePictures();

} // namespace art
