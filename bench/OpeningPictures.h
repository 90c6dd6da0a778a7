// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Art.h"

#include <QByteArrayView>
#include <QImage>
#include <QLatin1String>
#include <QString>

// The pictures the main window shows when it opens (the pressed die waits for a press), each
// handed to `use`.
template <typename Use> void eachOpeningPicture(Use use)
{
    for (const art::Drawing& drawing : art::drawings()) {
        if (QByteArrayView(drawing.name) != QByteArrayView("die-pressed"))
            use(drawing);
    }
}

// A picture decoded from its PNG file (the tests' reference picture) into the format it is painted
// in, as the picture control showed it at 100 % before the windows drew it at every scale: what
// drawing is measured against.
inline QImage decoded(const art::Drawing& drawing)
{
    const QImage image(QStringLiteral(TUMBARIS_REFERENCE_PICTURES "/") +
                       QLatin1String(drawing.name) + QStringLiteral(".png"));
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}
