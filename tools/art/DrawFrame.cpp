// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ornamental frame: a dark band between gilded rails, with gold lozenges every 16 pixels,
// and a gilded medallion with an eight-pointed star in each corner. The motif's period divides
// every strip position, so overlapping strips meet without a seam.

#include "ArtCommon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

constexpr int kBand = 14;   // width of the band, rails included
constexpr int kPeriod = 16; // of the lozenge motif
constexpr int kCorner = 42;
constexpr qreal kCrossing = 15; // centre of the band in a top-left corner piece

const QColor kOutline(11, 7, 9);
const QColor kField(30, 18, 26);
const QColor kWindow(192, 192, 192);

// A horizontal run of band from x0 to x1 with its top at y; the motif keeps its phase to x = 0.
void drawBand(QPainter& p, qreal x0, qreal x1, qreal y, bool motif)
{
    p.save();
    p.setClipRect(QRectF(x0, y, x1 - x0, kBand));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(x0, y, x1 - x0, kBand), kOutline);
    p.fillRect(QRectF(x0, y + 1, x1 - x0, kBand - 2), kField);
    // Rails: the outer one lit, the inner one in shade.
    p.fillRect(QRectF(x0, y + 1, x1 - x0, 1), kGoldLight);
    p.fillRect(QRectF(x0, y + 2, x1 - x0, 1), kGold);
    p.fillRect(QRectF(x0, y + kBand - 3, x1 - x0, 1), kGold);
    p.fillRect(QRectF(x0, y + kBand - 2, x1 - x0, 1), kGoldDark);
    if (motif) {
        const qreal mid = y + kBand / 2.0;
        const int first = static_cast<int>(std::floor(x0 / kPeriod)) - 1;
        for (int k = first; k * kPeriod < x1 + kPeriod; ++k) {
            const qreal cx = k * kPeriod + kPeriod / 2.0;
            QPainterPath lozenge;
            lozenge.moveTo(cx - 5.5, mid);
            lozenge.lineTo(cx, mid - 3.6);
            lozenge.lineTo(cx + 5.5, mid);
            lozenge.lineTo(cx, mid + 3.6);
            lozenge.closeSubpath();
            p.setBrush(gilding(QPointF(cx - 4, mid - 4), QPointF(cx + 4, mid + 4)));
            p.drawPath(lozenge);
            p.setBrush(kField);
            p.drawEllipse(QPointF(cx, mid), 1.3, 1.3);
            p.setBrush(kGold);
            p.drawEllipse(QPointF(k * kPeriod, mid), 1.1, 1.1);
        }
    }
    p.restore();
}

QImage horizontalStrip()
{
    QImage image = canvas(64, kBand);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBand(p, 0, 64, 0, true);
    p.end();
    return flattened(image, kOutline);
}

QImage topLeftCorner()
{
    QImage image = canvas(kCorner, kCorner);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal band0 = kCrossing - kBand / 2.0;

    // The two arms that the strips continue.
    drawBand(p, kCrossing, kCorner, band0, false);
    p.save();
    p.translate(0, 0);
    p.setTransform(QTransform(0, 1, 1, 0, 0, 0)); // mirror in the diagonal: x <-> y
    drawBand(p, kCrossing, kCorner, band0, false);
    p.restore();

    // The medallion over the crossing.
    const QPointF c(kCrossing, kCrossing);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(c, 13.2, 13.2);
    p.setBrush(gilding(c - QPointF(12, 12), c + QPointF(12, 12)));
    p.drawEllipse(c, 12.2, 12.2);
    p.setBrush(kOutline);
    p.drawEllipse(c, 9.4, 9.4);
    QRadialGradient depth(c - QPointF(2, 2), 9);
    depth.setColorAt(0, QColor(70, 40, 62));
    depth.setColorAt(1, kField);
    p.setBrush(depth);
    p.drawEllipse(c, 8.6, 8.6);

    // An eight-pointed star: long points on the axes, short ones on the diagonals.
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const qreal angle = i * M_PI / 8 - M_PI / 2;
        const qreal r = (i % 4 == 0) ? 7.6 : (i % 2 == 0 ? 4.6 : 2.0);
        const QPointF point = c + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setBrush(gilding(c - QPointF(7, 7), c + QPointF(7, 7)));
    p.drawPath(star);
    p.setBrush(kGoldLight);
    p.drawEllipse(c, 1.2, 1.2);
    p.end();
    return keyed(image, Qt::white, kWindow);
}

} // namespace

std::vector<Picture> framePictures()
{
    const QImage top = horizontalStrip();
    const QImage left = top.transformed(QTransform(0, 1, 1, 0, 0, 0));
    const QImage corner = topLeftCorner();
    return {
        {QStringLiteral("frame-top.png"), top, Storage::Palette256},
        {QStringLiteral("frame-bottom.png"), top.mirrored(false, true), Storage::Palette256},
        {QStringLiteral("frame-left.png"), left, Storage::Palette256},
        {QStringLiteral("frame-right.png"), left.mirrored(true, false), Storage::Palette256},
        {QStringLiteral("corner-top-left.png"), corner, Storage::Palette256},
        {QStringLiteral("corner-top-right.png"), corner.mirrored(true, false), Storage::Palette256},
        {QStringLiteral("corner-bottom-left.png"), corner.mirrored(false, true),
         Storage::Palette256},
        {QStringLiteral("corner-bottom-right.png"), corner.mirrored(true, true),
         Storage::Palette256},
    };
}

} // namespace art
