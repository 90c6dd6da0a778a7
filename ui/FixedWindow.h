// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QWidget;

// Gives a fixed-size window the title bar such a window has: the system menu and the close button
// only. Generated form code drops a top-level window's position, so it is placed here as designed.
//
// A desktop may still maximise such a window or make it fill the screen (a taskbar, a key binding,
// a script, a compositor's own policy): the window asks at once to leave that state, and the
// window system gives it back its size and place. Minimising is left to the desktop.
void setUpFixedWindow(QWidget* window, Qt::WindowType type, QPoint designedPosition);

// The same refusal of maximise and full screen for a window of fixed size whose title bar and place
// are Qt's own (the standard message box).
void declineFillingTheScreen(QWidget* window);
