// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The emblem: a gilded heater shield of night purple with a silver crescent moon and a silver
// spider hanging from it on a thread. The About window shows it on white; the program icon is the
// same drawing on a transparent ground, drawn anew at each size rather than scaled.

#include "ArtCommon.h"
#include "ArtFiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

constexpr QSizeF kDesign(150, 175); // the emblem's own coordinates

const QColor kOutline(20, 10, 18);
const QColor kSilverLight(246, 246, 252);
const QColor kSilverDark(150, 150, 176);
const QColor kWebPageGround(0x20, 0x30, 0x40); // packaging/web/index.html's background

QPainterPath shield(qreal inset)
{
    const qreal left = 14 + inset, right = 136 - inset, top = 8 + inset;
    const qreal bottom = 167 - inset * 1.6;
    QPainterPath path;
    path.moveTo(left, top + 6);
    path.quadTo(75, top - 4, right, top + 6);
    path.lineTo(right, 88);
    path.cubicTo(right, 125, 100, 148, 75, bottom);
    path.cubicTo(50, 148, left, 125, left, 88);
    path.closeSubpath();
    return path;
}

QLinearGradient silvering(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kSilverLight);
    g.setColorAt(1, kSilverDark);
    return g;
}

void drawSpider(QPainter& p, QPointF body)
{
    const QRectF bounds(body.x() - 30, body.y() - 30, 60, 60);
    QPen leg(QBrush(silvering(bounds)), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(leg);
    p.setBrush(Qt::NoBrush);
    const QPointF head = body + QPointF(0, -15);
    // Four legs a side: out and up to a knee, then down to the foot.
    const qreal knees[4][2] = {{14, -24}, {19, -12}, {19, 2}, {14, 14}};
    const qreal feet[4][2] = {{22, -36}, {30, -10}, {29, 14}, {21, 30}};
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            QPainterPath path;
            path.moveTo(head + QPointF(side * 3, 2 + i * 2.2));
            path.lineTo(body + QPointF(side * knees[i][0], knees[i][1]));
            path.lineTo(body + QPointF(side * feet[i][0], feet[i][1]));
            p.drawPath(path);
        }
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(silvering(bounds));
    p.drawEllipse(body + QPointF(0, 3), 9.5, 12.5); // abdomen
    p.drawEllipse(head, 6.2, 6.2);
    // A violet mark on the back.
    QPainterPath mark;
    mark.moveTo(body + QPointF(0, -4));
    mark.lineTo(body + QPointF(4, 3));
    mark.lineTo(body + QPointF(0, 10));
    mark.lineTo(body + QPointF(-4, 3));
    mark.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 40, 150));
    p.drawPath(mark);
}

} // namespace

void drawEmblem(QPainter& p, const QRectF& target)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale =
        std::min(target.width() / kDesign.width(), target.height() / kDesign.height());
    p.translate(target.center());
    p.scale(scale, scale);
    p.translate(-kDesign.width() / 2, -kDesign.height() / 2);

    const QRectF whole(QPointF(0, 0), kDesign);
    p.setPen(QPen(kOutline, 2));
    p.setBrush(gilding(whole.topLeft(), whole.bottomRight()));
    p.drawPath(shield(0));

    QLinearGradient night(0, 10, 0, 160);
    night.setColorAt(0, QColor(58, 26, 72));
    night.setColorAt(1, QColor(16, 8, 20));
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(night);
    p.drawPath(shield(7));
    p.setPen(QPen(QColor(214, 166, 58, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield(11));

    // The crescent: a silver disc with a smaller one taken out of its upper right.
    QPainterPath moon;
    moon.addEllipse(QPointF(75, 50), 25, 25);
    QPainterPath bite;
    bite.addEllipse(QPointF(86, 42), 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(silvering(QRectF(50, 25, 50, 50)));
    p.drawPath(moon.subtracted(bite));

    // A few stars, and the spider on its thread.
    p.setBrush(kSilverLight);
    for (const QPointF& star :
         {QPointF(38, 36), QPointF(112, 78), QPointF(44, 92), QPointF(104, 30)})
        p.drawEllipse(star, 1.4, 1.4);
    p.setPen(QPen(kSilverDark, 1));
    p.drawLine(QPointF(75, 73), QPointF(75, 96)); // hung from the lower horn of the moon
    drawSpider(p, QPointF(75, 112));
    p.restore();
}

std::vector<QImage> iconSizes()
{
    std::vector<QImage> icons;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QImage icon = canvas(size, size);
        QPainter p(&icon);
        drawEmblem(p, QRectF(0, 0, size, size));
        p.end();
        icons.push_back(icon);
    }
    return icons;
}

namespace {

// The emblem on a square of the web page's own colour, fitted into its middle `share`: the icon
// that a phone's home screen crops to its own shape (for a maskable icon only the circle of 80 %
// is sure to show) or that shows no transparency (Apple's touch icon).
QImage iconOnGround(int size, qreal share)
{
    QImage icon(size, size, QImage::Format_RGB32);
    icon.fill(kWebPageGround);
    QPainter p(&icon);
    const qreal side = size * share;
    drawEmblem(p, QRectF((size - side) / 2, (size - side) / 2, side, side));
    return icon;
}

std::vector<Picture> webIcons()
{
    std::vector<Picture> pictures;
    for (int size : {192, 512}) {
        QImage icon = canvas(size, size);
        QPainter p(&icon);
        drawEmblem(p, QRectF(0, 0, size, size));
        p.end();
        pictures.push_back({QStringLiteral("icon-%1.png").arg(size), icon, Storage::TrueColour});
    }
    // The emblem's corners reach the circle of 80 % when it fills 56 % of the square.
    pictures.push_back(
        {QStringLiteral("icon-maskable-512.png"), iconOnGround(512, 0.56), Storage::TrueColour});
    pictures.push_back(
        {QStringLiteral("apple-touch-icon.png"), iconOnGround(180, 0.84), Storage::TrueColour});
    return pictures;
}

} // namespace

std::vector<Picture> emblemPictures()
{
    QImage about(static_cast<int>(kDesign.width()), static_cast<int>(kDesign.height()),
                 QImage::Format_RGB32);
    about.fill(Qt::white);
    {
        QPainter p(&about);
        drawEmblem(p, QRectF(0, 0, about.width(), about.height()));
    }
    std::vector<Picture> pictures{{QStringLiteral("emblem.jpg"), about, Storage::BaselineJpeg}};
    for (const QImage& icon : iconSizes()) {
        if (icon.width() < 48)
            continue;
        pictures.push_back({QStringLiteral("icon-%1.png").arg(icon.width()), icon,
                            icon.width() == 48 ? Storage::Palette256 : Storage::TrueColour});
    }
    for (Picture& icon : webIcons())
        pictures.push_back(std::move(icon));
    return pictures;
}

} // namespace art
