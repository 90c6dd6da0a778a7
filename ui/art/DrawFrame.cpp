// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ornamental frame: a dark band between gilded rails, with gold lozenges every 16 pixels,
// and a gilded medallion with an eight-pointed star in each corner. The motif's period divides
// every strip position, so overlapping strips meet without a seam.

#include "ArtCommon.h"

#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <map>
#include <numbers>

namespace art {
namespace {

constexpr int kBand = 14;   // width of the band, rails included
constexpr int kPeriod = 16; // of the lozenge motif
constexpr int kCorner = 42;
constexpr qreal kCrossing = 15; // centre of the band in a top-left corner piece

const QColor kOutline(11, 7, 9);
const QColor kField(30, 18, 26);
const QColor kWindow(192, 192, 192);

// Unit steps a sixteenth of a turn apart, clockwise from straight up (y grows downwards). Written
// out rather than taken from std::sin and std::cos: nothing else at start-up calls them, and their
// first call pages in some 300 KiB of the maths library.
constexpr qreal kCos8 = 0.92387953251128674; // cos(pi / 8)
constexpr qreal kSin8 = 0.38268343236508977; // sin(pi / 8)
constexpr qreal kHalfRoot2 = std::numbers::sqrt2 / 2;
const QPointF kSixteenthsOfATurn[16] = {
    {0, -1}, {kSin8, -kCos8},  {kHalfRoot2, -kHalfRoot2},  {kCos8, -kSin8},
    {1, 0},  {kCos8, kSin8},   {kHalfRoot2, kHalfRoot2},   {kSin8, kCos8},
    {0, 1},  {-kSin8, kCos8},  {-kHalfRoot2, kHalfRoot2},  {-kCos8, kSin8},
    {-1, 0}, {-kCos8, -kSin8}, {-kHalfRoot2, -kHalfRoot2}, {-kSin8, -kCos8},
};

// A horizontal run of band from x0 to x1 with its top at y; the motif keeps its phase to x = 0.
// Whatever the scale, the band is a whole number of device pixels wide, and each of its six lines
// (outline, two rails, two rails, outline) too.
void drawBand(QPainter& p, const PixelGrid& grid, qreal x0, qreal x1, qreal y, bool motif)
{
    const qreal left = grid.edge(x0);
    const qreal length = grid.edge(x1) - left;
    const qreal top = grid.edge(y);
    const qreal width = grid.size(kBand);
    const qreal line = grid.line(1);
    p.save();
    p.setClipRect(QRectF(left, top, length, width));
    p.setPen(Qt::NoPen);
    auto row = [&](qreal from, const QColor& colour) {
        p.fillRect(QRectF(left, top + from, length, line), colour);
    };
    p.fillRect(QRectF(left, top, length, width), kOutline);
    p.fillRect(QRectF(left, top + line, length, width - 2 * line), kField);
    // Rails: the outer one lit, the inner one in shade.
    row(line, kGoldLight);
    row(2 * line, kGold);
    row(width - 3 * line, kGold);
    row(width - 2 * line, kGoldDark);
    if (motif) {
        const qreal mid = top + width / 2;
        const int first = static_cast<int>(std::floor(x0 / kPeriod)) - 1;
        for (int k = first; k * kPeriod < x1 + kPeriod; ++k) {
            const qreal cx = grid.exact(k * kPeriod + kPeriod / 2.0);
            const qreal halfLength = grid.exact(5.5);
            const qreal halfHeight = grid.exact(3.6);
            QPainterPath lozenge;
            lozenge.moveTo(cx - halfLength, mid);
            lozenge.lineTo(cx, mid - halfHeight);
            lozenge.lineTo(cx + halfLength, mid);
            lozenge.lineTo(cx, mid + halfHeight);
            lozenge.closeSubpath();
            const QPointF light = grid.exact(QPointF(4, 4));
            p.setBrush(gilding(QPointF(cx, mid) - light, QPointF(cx, mid) + light));
            p.drawPath(lozenge);
            p.setBrush(kField);
            p.drawEllipse(QPointF(cx, mid), grid.exact(1.3), grid.exact(1.3));
            p.setBrush(kGold);
            p.drawEllipse(QPointF(grid.exact(k * kPeriod), mid), grid.exact(1.1), grid.exact(1.1));
        }
    }
    p.restore();
}

QImage horizontalStrip(qreal scale)
{
    const PixelGrid grid(scale);
    QImage image = canvas(grid.size(64), grid.size(kBand));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBand(p, grid, 0, 64, 0, true);
    p.end();
    QImage strip = flattened(image, kOutline);
    strip.setDevicePixelRatio(scale);
    return strip;
}

QImage topLeftCorner(qreal scale)
{
    const PixelGrid grid(scale);
    QImage image = canvas(grid.size(kCorner), grid.size(kCorner));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal band0 = kCrossing - kBand / 2.0;

    // The two arms that the strips continue.
    drawBand(p, grid, kCrossing, kCorner, band0, false);
    p.save();
    p.setTransform(QTransform(0, 1, 1, 0, 0, 0)); // mirror in the diagonal: x <-> y
    drawBand(p, grid, kCrossing, kCorner, band0, false);
    p.restore();

    // The medallion over the crossing.
    const QPointF c = grid.exact(QPointF(kCrossing, kCrossing));
    const QPointF reach = grid.exact(QPointF(12, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(c, grid.exact(13.2), grid.exact(13.2));
    p.setBrush(gilding(c - reach, c + reach));
    p.drawEllipse(c, grid.exact(12.2), grid.exact(12.2));
    p.setBrush(kOutline);
    p.drawEllipse(c, grid.exact(9.4), grid.exact(9.4));
    QRadialGradient depth(c - grid.exact(QPointF(2, 2)), grid.exact(9));
    depth.setColorAt(0, QColor(70, 40, 62));
    depth.setColorAt(1, kField);
    p.setBrush(depth);
    p.drawEllipse(c, grid.exact(8.6), grid.exact(8.6));

    // An eight-pointed star: long points on the axes, short ones on the diagonals, sixteen
    // corners a sixteenth of a turn apart, clockwise from the top.
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const qreal r = grid.exact((i % 4 == 0) ? 7.6 : (i % 2 == 0 ? 4.6 : 2.0));
        const QPointF point = c + kSixteenthsOfATurn[i] * r;
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    const QPointF starReach = grid.exact(QPointF(7, 7));
    p.setBrush(gilding(c - starReach, c + starReach));
    p.drawPath(star);
    p.setBrush(kGoldLight);
    p.drawEllipse(c, grid.exact(1.2), grid.exact(1.2));
    p.end();
    QImage corner = keyed(image, Qt::white, kWindow);
    corner.setDevicePixelRatio(scale);
    return corner;
}

// The strip and the corner at the scale last asked for, drawn once for all the pieces that mirror
// them.
QImage once(QImage (*draw)(qreal), qreal scale)
{
    static QMutex mutex;
    static std::map<QImage (*)(qreal), std::pair<qreal, QImage>> drawn;
    const QMutexLocker lock(&mutex);
    auto& [drawnScale, image] = drawn[draw];
    if (image.isNull() || drawnScale != scale) {
        image = draw(scale);
        drawnScale = scale;
    }
    return image;
}

} // namespace

QImage frameTop(qreal scale)
{
    return once(horizontalStrip, scale);
}

QImage frameBottom(qreal scale)
{
    return once(horizontalStrip, scale).mirrored(false, true);
}

QImage frameLeft(qreal scale)
{
    return once(horizontalStrip, scale).transformed(QTransform(0, 1, 1, 0, 0, 0));
}

QImage frameRight(qreal scale)
{
    return frameLeft(scale).mirrored(true, false);
}

QImage cornerTopLeft(qreal scale)
{
    return once(topLeftCorner, scale);
}

QImage cornerTopRight(qreal scale)
{
    return once(topLeftCorner, scale).mirrored(true, false);
}

QImage cornerBottomLeft(qreal scale)
{
    return once(topLeftCorner, scale).mirrored(false, true);
}

QImage cornerBottomRight(qreal scale)
{
    return once(topLeftCorner, scale).mirrored(true, true);
}

} // namespace art
