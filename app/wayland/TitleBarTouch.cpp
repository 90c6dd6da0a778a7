// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBarTouch.h"

TitleBarTouch::Action TitleBarTouch::frame(QEventPoint::State state, quint32 serial, Zone zone)
{
    if (state == QEventPoint::Pressed && (!m_touching || serial != m_serial)) {
        // A new touch, after one that was lifted or one that the compositor cancelled.
        m_serial = serial;
        m_touching = zone != Zone::Contents;
        m_closeTouched = m_onClose = zone == Zone::CloseButton;
        if (!m_touching)
            return Action::NotOurs;
        return m_closeTouched ? Action::None : Action::StartMove;
    }
    if (!m_touching)
        return Action::NotOurs;
    if (state == QEventPoint::Released) {
        m_touching = false;
        return m_closeTouched && m_onClose ? Action::Close : Action::NotOurs;
    }
    m_onClose = zone == Zone::CloseButton;
    return Action::None;
}
