// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QTest>

// Any Qt warning fails the running test: a broken signal binding in a form, a picture missing
// from the resources or a bad style sheet only ever shows as a warning. The offscreen platform's
// complaint that it cannot pass size hints to a window manager is the one exception: it has none.
inline void failOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\))")));
}
