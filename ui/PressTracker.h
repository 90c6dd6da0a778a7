// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Follows a press of the mouse on a control to its end, wherever the release goes.
//
// A press is over when the mouse has no button down any more: Qt hands a release to whatever lies
// under the pointer when the press was not the first button down, swallows the release of a press
// that closed a popup menu, and gives a window under a modal one no input at all. A press ends
// too when the control's window is hidden, minimised, taken off the screen or loses the input to
// another window: the release then goes where the program never hears of it. Such a press is
// abandoned: the control hears abandoned() and then released(), so that it is never left pressed
// with every button up.
//
// A desktop that takes the pointer while a button is down (a window switcher's grab) tells the
// window that the pointer left it (on X11 the program's start-up passes that on to the window,
// as Qt drops it while a button is down), and when it gives the pointer back it may release the
// button for it: Xwayland releases every button it believes down, before any change of the input
// focus reaches the program. The pointer has not moved since it left, as a hand dragging it off and
// back would have moved it. Such a release is not the person's: the control hears abandoned()
// before it, and the release then ends the press as any other, without a click.
class PressTracker : public QObject {
    Q_OBJECT

public:
    explicit PressTracker(QWidget* control);

    bool isPressed() const { return m_pressed; }
    // A press (or the second press of a double-click) on the control.
    void begin();
    // The release of a press that reached the control.
    void end();

signals:
    void pressed();
    void abandoned(); // a press ended without its release reaching the control
    void released();  // after every press, abandoned or not

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void abandon();
    void abandonIfButtonsUp();

    QWidget* m_control;
    bool m_pressed = false;      // between a pressed() and its released()
    bool m_pointerTaken = false; // the pointer left the window during the press, and has not moved
};
