// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What the program needs of a screen to draw its windows on it, and why a screen falls short.
struct ScreenFacts {
    qreal scale = 1;     // device pixels to a designed pixel
    qreal textScale = 1; // the screen's text size against the 96 dots per inch the windows are
                         // designed at
    int depth = 24;      // bits of colour
};
// Where the screen's figures come from, for the message: the variables that set them, or the
// desktop's own settings.
struct ScreenFactsSource {
    QString scale;
    QString textScale;
};
// The smallest screen scale at which Qt draws a window of widgets whole: Qt 6.4 leaves the child
// widgets out below 100 % (a bare window of labels and buttons as much as this program's), Qt 6.8
// draws them from 50 % up.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
inline constexpr qreal kSmallestScale = 0.5;
#else
inline constexpr qreal kSmallestScale = 1;
#endif
// Why the windows cannot be drawn on such a screen, or an empty text where they can: Qt's widgets
// draw nothing whole below kSmallestScale, a window wider than the widest screen that graphics
// hardware draws (16384 pixels) cannot be shown or even held in memory, and the pictures need 16
// bits of colour. widestWindow is in designed pixels.
QString screenProblem(const ScreenFacts& facts, const ScreenFactsSource& source, int widestWindow);
// Ends the program with exit code 1 and the reason, before any window shows, where a screen of the
// application's is one that its windows cannot be drawn on.
void endUnlessScreensCanBeDrawnOn(int widestWindow);
