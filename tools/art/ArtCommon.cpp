// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtCommon.h"

#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace art {

// Helpers for painting art, making it opaque and writing it to disk. A drawing can start on the
// clear sheet from canvas and then go through keyed, for a control that cuts out a colour, or
// flattened, for a plain ground. allPictures collects the finished pictures, and save encodes one
// as its storage field says, reducing colours through toPalette256 for a palette file. Nothing is
// kept between calls.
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
    // A new QImage holds undefined pixels, so without this fill the art would be painted over
    // garbage.
    image.fill(Qt::transparent);
    return image;
}

QImage keyed(const QImage& art, QColor key, QColor ground)
{
    const QImage source = art.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 128) {
                out.setPixel(x, y, key.rgb());
                continue;
            }
            // A mean weighted by alpha, the added 127 rounding it to the nearest: 200 over a
            // ground of 192 at alpha 128 gives 50111 / 255 = 196.
            auto mix = [a](int c, int g) { return (c * a + g * (255 - a) + 127) / 255; };
            QRgb blended = qRgb(mix(qRed(p), ground.red()), mix(qGreen(p), ground.green()),
                                mix(qBlue(p), ground.blue()));
            // Flipping the lowest blue bit moves the pixel one step off the key, ffffff becoming
            // fffffe, so the control still shows it.
            if (blended == key.rgb()) // art must never vanish by accident
                blended ^= 0x000001;
            out.setPixel(x, y, blended);
        }
    }
    return out;
}

QImage flattened(const QImage& art, QColor background)
{
    QImage out(art.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter painter(&out);
    painter.drawImage(0, 0, art);
    return out;
}

// Rounds colours to coarser steps until at most 256 remain, then stores them as a palette.
// Pure white, pure red and full transparency stay exact, and nothing else is rounded onto them:
// they are key colours.
static QImage toPalette256(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    for (int step = 1;; step *= 2) {
        auto level = [step](int c) {
            // At step 4, 5 becomes 4 and 6 becomes 8, while 254 would reach 256 and is held at
            // 254. A channel below 255 never becomes 255, so near-white cannot turn into white.
            return c == 255 ? 255 : std::min(254, (c + step / 2) / step * step);
        };
        QImage rounded(source.size(), QImage::Format_ARGB32);
        QList<QRgb> palette;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb p = source.pixel(x, y);
                const bool key = p == 0xffffffff || p == 0xffff0000 || qAlpha(p) == 0;
                const QRgb q = key ? (qAlpha(p) == 0 ? 0u : p)
                                   : qRgba(level(qRed(p)), level(qGreen(p)), level(qBlue(p)),
                                           level(qAlpha(p)));
                rounded.setPixel(x, y, q);
                if (!palette.contains(q))
                    palette.append(q);
            }
        }
        if (palette.size() <= 256)
            return rounded.convertToFormat(QImage::Format_Indexed8, palette);
    }
}

bool save(const Picture& picture, const QString& path)
{
    // Starts as false so that a storage value without a case is reported as a failed write.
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
        ok = picture.image.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 92);
        break;
    }
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures;
    // All three groups are drawn before the first is copied; the copies are cheap because QImage
    // shares its pixels.
    for (auto&& group : {diePictures(), framePictures(), emblemPictures()})
        pictures.insert(pictures.end(), group.begin(), group.end());
    return pictures;
}

} // namespace art
