// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtCommon.h"

#include <QPainter>

namespace art {

// Beyond either point the end colour simply continues, the default spread of a Qt gradient, so the
// points need not enclose the whole shape.
QLinearGradient gilding(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.45, kGold);
    g.setColorAt(1, kGoldDark);
    return g;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; keyed() relies on untouched pixels having zero
    // alpha.
    image.fill(Qt::transparent);
    return image;
}

// The result is a new image with a device pixel ratio of 1, whatever that of `art`, so callers set
// the ratio afterwards.
QImage keyed(const QImage& art, QColor key, QColor ground)
{
    // Premultiplied, as drawn: only the pixels that are neither transparent nor opaque need it
    // undone.
    const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(source.size(), QImage::Format_RGB32);
    // rgb() gives full alpha, which the comparison with `keyPixel` below counts on.
    const QRgb keyPixel = key.rgb();
    const int groundRed = ground.red(), groundGreen = ground.green(), groundBlue = ground.blue();
    const int width = source.width(), height = source.height();
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            const int a = qAlpha(p);
            QRgb flat;
            if (a < 128) {
                line[x] = keyPixel;
                continue;
            }
            if (a == 255) {
                flat = p;
            } else {
                const QRgb c = qUnpremultiply(p);
                auto mix = [a](int channel, int g) {
                    // Adding 127 rounds to nearest: channel 40 at alpha 128 over ground 192 gives
                    // 29504 / 255, stored as 116, not 115.
                    return (channel * a + g * (255 - a) + 127) / 255;
                };
                flat = qRgb(mix(qRed(c), groundRed), mix(qGreen(c), groundGreen),
                            mix(qBlue(c), groundBlue));
            }
            // Flipping blue's lowest bit is enough: with key (255, 0, 0) the pixel becomes (255,
            // 0, 1).
            if ((flat | 0xff000000) == keyPixel) // art must never vanish by accident
                flat ^= 0x000001;
            line[x] = flat | 0xff000000;
        }
    }
    return out;
}

QImage flattened(const QImage& art, QColor background)
{
    // `art` needs a device pixel ratio of 1 here, since drawImage would shrink it by a larger one.
    QImage out(art.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter painter(&out);
    painter.drawImage(0, 0, art);
    return out;
}

} // namespace art
