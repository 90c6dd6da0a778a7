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
    bool m_pressed = false; // between a pressed() and its released()
};
