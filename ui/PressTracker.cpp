// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PressTracker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

PressTracker::PressTracker(QWidget* control) : QObject(control), m_control(control)
{
    control->installEventFilter(this);
}

// While pressed, the tracker watches the whole application's mouse releases: the one that lifts
// the last button may never reach the control.
void PressTracker::begin()
{
    if (!m_pressed)
        qApp->installEventFilter(this);
    m_pressed = true;
    m_pointerTaken = false;
    emit pressed();
    // A press that closed a popup menu reaches the control late, as a replay that Qt posts for
    // it; by then its button may be up already, and no release is left to come.
    QMetaObject::invokeMethod(this, &PressTracker::abandonIfButtonsUp, Qt::QueuedConnection);
}

void PressTracker::end()
{
    if (m_pressed)
        qApp->removeEventFilter(this);
    m_pressed = false;
    emit released();
}

void PressTracker::abandon()
{
    emit abandoned();
    end();
}

void PressTracker::abandonIfButtonsUp()
{
    if (m_pressed && QGuiApplication::mouseButtons() == Qt::NoButton)
        abandon();
}

bool PressTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_control) {
        // Under a modal window, in a hidden one or in one that another window took the input
        // from, the control can hear no release: the press ends here.
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            if (m_pressed)
                abandon();
            break;
        default:
            break;
        }
        return false;
    }
    QWidget* window = m_control->window();
    if (watched == window->windowHandle()) {
        switch (event->type()) {
        case QEvent::Leave:
            m_pointerTaken = m_pressed;
            break;
        case QEvent::MouseMove:
            m_pointerTaken = false;
            break;
        case QEvent::MouseButtonRelease:
            if (m_pressed && m_pointerTaken) {
                m_pointerTaken = false;
                emit abandoned(); // a release made up by the desktop: no click
            }
            break;
        default:
            break;
        }
    }
    // A window hears of every release first, before Qt decides which widget, if any, gets it. The
    // check waits until that is settled, so that a release the control does get is handled as a
    // release, click first.
    if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType())
        QMetaObject::invokeMethod(this, &PressTracker::abandonIfButtonsUp, Qt::QueuedConnection);
    // A window that is minimised or no longer on screen (another workspace, say) has given up
    // the pointer: its release goes elsewhere.
    const bool minimised =
        event->type() == QEvent::WindowStateChange && watched == window && window->isMinimized();
    const bool unexposed = event->type() == QEvent::Expose && watched == window->windowHandle() &&
                           !window->windowHandle()->isExposed();
    if (m_pressed && (minimised || unexposed))
        abandon();
    return false;
}
