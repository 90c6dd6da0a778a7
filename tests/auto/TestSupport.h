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

// For tests that open popup menus and send the pointer's events where a display's grab sends
// them: the offscreen platform cannot raise or grab, and QTest remarks on every event that lies
// outside the window it goes to, which is just what a grab does. Qt's X11 platform remarks on a
// window shown again before the X server has told it that the window was taken down, which input
// at machine speed brings about with the About window. Those remarks are dropped before the test
// sees them; every other message goes on as before.
inline void dropGrabRemarks()
{
    static QtMessageHandler next = nullptr;
    static const QRegularExpression remark(
        QStringLiteral("^(This plugin does not support (raise\\(\\)|grabbing the (keyboard|mouse))|"
                       "Mouse event at -?\\d+, -?\\d+ occurs outside target window|"
                       "internal error: +void QXcbWindow::setNetWmStateOnUnmappedWindow\\(\\) "
                       "called on mapped window)"));
    if (next)
        return;
    next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type != QtWarningMsg || !remark.match(message).hasMatch())
                next(type, context, message);
        });
}
