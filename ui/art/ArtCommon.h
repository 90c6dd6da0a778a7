// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the drawings share: the gold, the canvas, the keying, and the grid of device pixels that
// the lines are laid on.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace art {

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

// Where the art's lines land on the screen's pixels. The art is laid out in pixels at 100 %, and
// drawn there just as laid out. At any other scale the edges of bands, rails and rims move to the
// nearest boundary between device pixels, and each such line is a whole number of device pixels
// thick, at least one: a line that fell across a pixel would be drawn as a blend of its colour and
// its neighbour's, which is what looks soft. Curves and points scale exactly; their edges are
// antialiased at any scale.
class PixelGrid {
public:
    explicit PixelGrid(qreal scale) : m_scale(scale) {}

    // A length of whole pixels at 100 % in whole device pixels: a picture's size, a band's width.
    int size(int length) const { return static_cast<int>(std::lround(length * m_scale)); }
    qreal exact(qreal length) const { return length * m_scale; }
    QPointF exact(QPointF point) const { return point * m_scale; }
    qreal edge(qreal position) const
    {
        return asLaidOut() ? position : std::round(position * m_scale);
    }
    qreal line(qreal thickness) const
    {
        return asLaidOut() ? thickness : std::max<qreal>(1, std::round(thickness * m_scale));
    }
    // A box's near edges round half a pixel up and its far edges half a pixel down, so that a box
    // centred on a picture stays centred.
    QRectF box(const QRectF& rect) const
    {
        return QRectF(QPointF(edge(rect.left()), edge(rect.top())),
                      QPointF(farEdge(rect.right()), farEdge(rect.bottom())));
    }

private:
    bool asLaidOut() const { return m_scale == 1; }
    qreal farEdge(qreal position) const
    {
        return asLaidOut() ? position : std::ceil(position * m_scale - 0.5);
    }

    qreal m_scale;
};

// The drawings, at a scale (Art.h lists them by file name).
QImage die(qreal scale);
QImage pressedDie(qreal scale);
QImage frameTop(qreal scale);
QImage frameBottom(qreal scale);
QImage frameLeft(qreal scale);
QImage frameRight(qreal scale);
QImage cornerTopLeft(qreal scale);
QImage cornerTopRight(qreal scale);
QImage cornerBottomLeft(qreal scale);
QImage cornerBottomRight(qreal scale);

} // namespace art
