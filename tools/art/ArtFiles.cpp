// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtFiles.h"

#include <QList>
#include <algorithm>
#include <cstdio>

namespace art {

// Rounds colours to coarser steps until at most 256 remain, then stores them as a palette.
// Pure white, pure red and full transparency stay exact, and nothing else is rounded onto them:
// they are key colours.
static QImage toPalette256(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    // Each pass starts again from the source, so rounding errors do not add up. The loop ends at
    // step 128 at the latest: a channel can then only be 0, 128, 254 or 255, and four channels of
    // four values make at most 256 colours.
    for (int step = 1;; step *= 2) {
        auto level = [step](int c) {
            return c == 255 ? 255 : std::min(254, (c + step / 2) / step * step);
        };
        QImage rounded(source.size(), QImage::Format_ARGB32);
        QList<QRgb> palette;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb p = source.pixel(x, y);
                const bool key = p == 0xffffffff || p == 0xffff0000 || qAlpha(p) == 0;
                // Clear pixels may still carry different hidden colours; writing them all as 0
                // makes them share one palette entry.
                const QRgb q = key ? (qAlpha(p) == 0 ? 0u : p)
                                   : qRgba(level(qRed(p)), level(qGreen(p)), level(qBlue(p)),
                                           level(qAlpha(p)));
                rounded.setPixel(x, y, q);
                if (!palette.contains(q))
                    palette.append(q);
            }
        }
        // The palette already holds every colour in rounded, so the conversion to indices needs no
        // further reduction.
        if (palette.size() <= 256)
            return rounded.convertToFormat(QImage::Format_Indexed8, palette);
    }
}

bool save(const Picture& picture, const QString& path)
{
    bool ok = false;
    switch (picture.storage) {
    case Storage::TrueColour:
        ok = picture.image
                 .convertToFormat(picture.image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32)
                 .save(path, "PNG");
        break;
    case Storage::Palette256:
        ok = toPalette256(picture.image).save(path, "PNG");
        break;
    case Storage::BaselineJpeg:
        // JPEG has no alpha channel, so a picture stored this way should be opaque before it gets
        // here, as the emblem is on its white ground.
        ok = picture.image.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 92);
        break;
    }
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

// The frame's flat gold and darks fit in 256 colours; the dice keep true colour for the smooth
// shading of their faces and pips.
std::vector<Picture> referencePictures()
{
    std::vector<Picture> pictures;
    for (const Drawing& drawing : drawings()) {
        const QString name = QString::fromLatin1(drawing.name);
        const bool die = name.startsWith(QLatin1String("die"));
        pictures.push_back({name + QStringLiteral(".png"), drawing.draw(1),
                            die ? Storage::TrueColour : Storage::Palette256});
    }
    return pictures;
}

} // namespace art
