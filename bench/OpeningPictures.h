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
        if (QByteArrayView(drawing.fileName) != QByteArrayView("die-pressed.png"))
            use(drawing);
    }
}

// A picture as the picture control decodes it at 100 %: from its file in the resources, into the
// format it paints.
inline QImage decoded(const art::Drawing& drawing)
{
    const QImage image(QStringLiteral(":/pictures/") + QLatin1String(drawing.fileName));
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}
