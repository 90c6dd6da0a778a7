// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QObject;

// The program's windows have a fixed size, but a Wayland compositor may still offer a window the
// maximised or full-screen state (a key binding, a taskbar, its own title bar). Qt would take the
// offer, confirm it to the compositor and draw a frame at the offered size before the window could
// ask to leave the state; and Weston 10 takes a confirmed maximised state that the window does not
// fill for a protocol error, which ends the program. So the offer is answered before Qt sees it:
// the window asks to leave the state and leaves the offer unconfirmed, as the protocol allows, and
// takes the compositor's next configuration, without the state, as any other, but for its size:
// a window of fixed size takes none but its own (a compositor may offer the size of the state
// just declined, or of a snap to an edge). A compositor that offers the same state again at once
// is given its way: Qt handles that offer as before.
//
// Watches every window of the application; a window that is not a Wayland toplevel is left alone.
// The library that holds it is loaded by name (kAnswerFillRequestsFunction), on Wayland only.
extern "C" Q_DECL_EXPORT void tumbarisAnswerFillRequestsBeforeQt(QObject* application);
inline constexpr char kFillRequestsLibrary[] = "tumbaris-fill-requests";
inline constexpr char kAnswerFillRequestsFunction[] = "tumbarisAnswerFillRequestsBeforeQt";
