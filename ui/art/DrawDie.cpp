// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The die: a grey rounded cube face with five black pips on the red key colour. The raised die
// is lit from the top left; the pressed one swaps its light and dark edges.

#include "ArtCommon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {
namespace {

const QColor kKey(255, 0, 0);
const QColor kWindow(192, 192, 192);
constexpr int kSide = 100;
constexpr qreal kBevel = 4.5;

QPainterPath rounded(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QImage drawDie(bool pressed, qreal scale)
{
    const PixelGrid grid(scale);
    QImage image = canvas(grid.size(kSide), grid.size(kSide));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    const QRectF body = grid.box(QRectF(6.5, 6.5, 87, 87));
    const qreal rim = grid.line(1);
    const qreal bevel = grid.line(kBevel);
    const QColor light(250, 250, 250);
    const QColor dark(88, 88, 92);
    const QColor lit = pressed ? dark : light;
    const QColor shaded = pressed ? light : dark;

    // Outline, then the shaded edge under the whole body, then the lit edge over its top left.
    p.setBrush(QColor(40, 40, 44));
    p.drawPath(rounded(body, grid.exact(16)));
    p.setBrush(shaded);
    p.drawPath(rounded(body.adjusted(rim, rim, -rim, -rim), grid.exact(15)));
    p.setBrush(lit);
    p.drawPath(rounded(body.adjusted(rim, rim, -rim - bevel, -rim - bevel), grid.exact(14)));

    // The face: a soft gradient that follows the light.
    const QRectF face = body.adjusted(rim + bevel, rim + bevel, -rim - bevel, -rim - bevel);
    QLinearGradient faceShade(face.topLeft(), face.bottomRight());
    faceShade.setColorAt(0, pressed ? QColor(196, 196, 200) : QColor(226, 226, 230));
    faceShade.setColorAt(1, pressed ? QColor(218, 218, 222) : QColor(190, 190, 196));
    p.setBrush(faceShade);
    p.drawPath(rounded(face, grid.exact(11)));

    // Five pips, each a little hollow: darker rim, faint highlight low on the right.
    const qreal offset = grid.exact(21);
    const QPointF centre = face.center();
    const QPointF pips[] = {centre, centre + QPointF(-offset, -offset),
                            centre + QPointF(offset, -offset), centre + QPointF(-offset, offset),
                            centre + QPointF(offset, offset)};
    for (const QPointF& pip : pips) {
        QRadialGradient hollow(pip + grid.exact(QPointF(1.5, 1.5)), grid.exact(8));
        hollow.setColorAt(0, QColor(54, 54, 58));
        hollow.setColorAt(0.55, QColor(14, 14, 16));
        hollow.setColorAt(1, QColor(0, 0, 0));
        p.setBrush(hollow);
        p.drawEllipse(pip, grid.exact(7.5), grid.exact(7.5));
    }
    p.end();
    QImage die = keyed(image, kKey, kWindow);
    die.setDevicePixelRatio(scale);
    return die;
}

} // namespace

QImage die(qreal scale)
{
    return drawDie(false, scale);
}

QImage pressedDie(qreal scale)
{
    return drawDie(true, scale);
}

} // namespace art
