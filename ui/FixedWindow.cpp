// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedWindow.h"

#include <QEvent>
#include <QWidget>

namespace {

class StateKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            constexpr Qt::WindowStates declined = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window->windowState() & declined)
                window->setWindowState(window->windowState() & ~declined);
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
    window->installEventFilter(new StateKeeper(window));
}
