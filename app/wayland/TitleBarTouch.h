// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventPoint>
#include <QtGlobal>

// What a touch on the title bar does: one that goes down on the close button closes the window
// when it is lifted on the button, as a click of the mouse does, and one that goes down elsewhere
// on the bar moves the window.
//
// Qt (6.4 to 6.8) hands a title bar that takes a touch every frame of it as Pressed, at the
// touch's present place: the first one after the touch went down (with a new serial of the input
// device) and the rest as it moves, and one more at the place where it was lifted. Then comes a
// single Released, whose place is none of the touch's (Qt keeps no place for a release). That
// Released must go on to Qt, whose record of the touch would otherwise stay pressed for good. A
// touch that the compositor cancels ends with no frame at all.
class TitleBarTouch {
public:
    enum class Zone { Contents, Bar, CloseButton };
    enum class Action {
        NotOurs,   // for Qt to deliver to the window
        None,      // taken, nothing to do
        StartMove, // the compositor moves the window from here
        Close,     // and then for Qt to deliver, as NotOurs
    };

    Action frame(QEventPoint::State state, quint32 serial, Zone zone);

private:
    quint32 m_serial = 0;
    bool m_touching = false;     // a touch that went down on the bar, not yet lifted
    bool m_closeTouched = false; // it went down on the close button
    bool m_onClose = false;      // and is on it now
};
