// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace art {

enum class Storage { TrueColour, Palette256, BaselineJpeg };

struct Picture {
    QString fileName;
    QImage image;
    Storage storage;
};

// The gold shared by the frame and the emblem.
inline const QColor kGoldLight(250, 230, 140);
inline const QColor kGold(214, 166, 58);
inline const QColor kGoldDark(126, 88, 22);
// A gilded surface lit from `from`, shaded towards `to`.
QLinearGradient gilding(QPointF from, QPointF to);

// A transparent ARGB canvas with antialiasing on, for drawing art before it is keyed.
QImage canvas(int width, int height);

// Flattens antialiased art for a control that cuts out `key`. Edge pixels are blended with the
// colour the picture will stand on (`ground`), never with the key, so no key-coloured halo can
// appear; pixels that are mostly transparent become exactly the key colour.
QImage keyed(const QImage& art, QColor key, QColor ground);

// Flattens art onto an opaque background.
QImage flattened(const QImage& art, QColor background);

bool save(const Picture& picture, const QString& path);

// The icon for Windows (.ico) and macOS (.icns): the same drawing at the sizes they hold.
std::vector<QImage> iconSizes();

std::vector<Picture> diePictures();
std::vector<Picture> framePictures();
std::vector<Picture> emblemPictures();

// The emblem, fitted into and centred on `target`.
void drawEmblem(QPainter& painter, const QRectF& target);
std::vector<Picture> allPictures();

} // namespace art
