// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

class StateKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    // An X11 window manager gives the window its size and place back itself once it has left the
    // state; a resize of the window's own in between would leave it where the full screen had
    // it.
    static bool windowManagerGivesTheSizeBack()
    {
        return QGuiApplication::platformName() == QLatin1String("xcb");
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        constexpr Qt::WindowStates declined = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (event->type() == QEvent::WindowStateChange && (window->windowState() & declined)) {
            // Left once the window system has finished putting the window into that state: KWin
            // keeps the place it had only for a window that has taken the state first.
            QMetaObject::invokeMethod(
                window,
                [window, declined] { window->setWindowState(window->windowState() & ~declined); },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::Resize && !(window->windowState() & declined) &&
                   !windowManagerGivesTheSizeBack()) {
            // A Wayland compositor may still suggest the size the window had while maximised
            // after it has left that state; Qt takes any size it is given, and the window takes
            // its own back. The size comes before the state: by the time the call runs, the
            // window may have been maximised after all, and leaving that state gives the size back.
            const QSize fixed = window->minimumSize();
            if (fixed == window->maximumSize() && window->size() != fixed)
                QMetaObject::invokeMethod(
                    window,
                    [window, fixed, declined] {
                        if (!(window->windowState() & declined))
                            window->resize(fixed);
                    },
                    Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setUpFixedWindow(QWidget* window, Qt::WindowType type, QPoint designedPosition)
{
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->move(designedPosition);
    declineFillingTheScreen(window);
}

void declineFillingTheScreen(QWidget* window)
{
    window->installEventFilter(new StateKeeper(window));
}
