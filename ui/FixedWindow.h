// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>

// Gives a fixed-size window the title bar such a window has: the system menu and the close button
// only. Generated form code drops a top-level window's position, so it is placed here as designed.
inline void setUpFixedWindow(QWidget* window, Qt::WindowType type, QPoint designedPosition)
{
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->move(designedPosition);
}
