// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

// Measures each screen of the running application and ends the program at the first one that falls
// short. endUnlessScreensCanBeDrawnOn works out once where the figures come from, then hands them
// with each screen's own figures to screenProblem. That function tests scale, text size and colour
// depth in this order and words the first failure; an empty text lets the loop go on.
QString screenProblem(const ScreenFacts& facts, const ScreenFactsSource& source, int widestWindow)
{
    // The largest scale at which the widest window still fits the widest screen.
    constexpr int kWidestScreen = 16384;
    // A window 600 wide gives 16384 / 600 = 27.3; a width of zero or less gives 1, which avoids
    // the division.
    const qreal largest = widestWindow > 0 ? qreal(kWidestScreen) / widestWindow : 1;
    // Rounded down, so the message names no scale above the real limit: 27.306 reads 2730 %.
    const auto percent = [](qreal scale) {
        return QString::number(std::floor(scale * 100), 'f', 0) + u" %"_s;
    };
    const auto scaleOf = [](qreal scale, const QString& from) {
        return QString::number(scale, 'g', 6) + u" ("_s + from + u')';
    };
    // Qt's figures where a variable gave it no number it can use: not a number, none, negative.
    const bool usable = std::isfinite(facts.scale) && facts.scale > 0;
    // NaN compares false with both limits, so only the usable test catches it.
    if (!usable || facts.scale < kSmallestScale || facts.scale > largest)
        return u"cannot draw its windows at a screen scale of "_s +
               scaleOf(facts.scale, source.scale) + u": Qt "_s + QLatin1String(QT_VERSION_STR) +
               u" draws widgets whole from "_s + percent(kSmallestScale) +
               u" up, and its windows fit a screen of 16384 pixels up to "_s + percent(largest) +
               u'.';
    // Text grows with both factors, so their product is held to the limit: for that window, text 2
    // at scale 15 makes 30 and is refused.
    if (!std::isfinite(facts.textScale) || facts.textScale < 0.5 ||
        facts.textScale * facts.scale > largest)
        return u"cannot draw its texts at a text size of "_s +
               scaleOf(facts.textScale, source.textScale) +
               u" times the designed one: they are drawn from 0.5 times up, and at most as large "
               u"as the windows can be, "_s +
               percent(largest) + u" of the design in all."_s;
    if (facts.depth < 16)
        return u"cannot draw on a screen of "_s + QString::number(facts.depth) +
               u" bits of colour: its pictures need 16 bits or more."_s;
    return {};
}

void endUnlessScreensCanBeDrawnOn(int widestWindow)
{
    // A variable set to nothing still counts, as its name and "=" make the text non-empty.
    ScreenFactsSource source;
    // Qt takes the scale from the first of these that is set, or from the screen's dots per inch
    // (which QT_FONT_DPI sets).
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        if (source.scale.isEmpty() && qEnvironmentVariableIsSet(variable))
            source.scale = QLatin1String(variable) + u'=' + qEnvironmentVariable(variable);
    if (source.scale.isEmpty())
        source.scale = u"the desktop's scale"_s;
    source.textScale = qEnvironmentVariableIsSet("QT_FONT_DPI")
                           ? u"QT_FONT_DPI="_s + qEnvironmentVariable("QT_FONT_DPI")
                           : u"the desktop's text size"_s;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // 144 dots per inch give a text scale of 1.5.
        const ScreenFacts facts{screen->devicePixelRatio(), screen->logicalDotsPerInch() / 96,
                                screen->depth()};
        if (const QString problem = screenProblem(facts, source, widestWindow);
            !problem.isEmpty()) {
            std::fprintf(stderr, "tumbaris: %s\n", qUtf8Printable(problem));
            // Leaves at once, without running destructors or exit handlers.
            std::_Exit(1);
        }
    }
}
