// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Qt's X11 client drops the pointer's leaving and entering a window while a mouse button is down,
// as the button's grab keeps the pointer with the window. Yet a desktop can take the pointer
// during a press (GNOME Shell's window switcher does, under Xwayland), and when it gives the
// pointer back, Xwayland releases the button for it. The program's windows hear of those
// crossings all the same, so that a press can tell the made-up release from the person's
// (PressTracker). Without a mouse button down, Qt delivers them itself.
//
// Watches the X11 connection of the application; where it runs on another platform, does nothing.
void deliverCrossingsDuringPress(QCoreApplication* application);
