// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyle>
#include <QStyleOption>
#include <QWidget>

// Draws a control as available even while it is not: its window's controls are unavailable only
// while a Help window blocks it, and it must look no different then.
inline void drawAsAvailable(QStyleOption& option, const QWidget* control)
{
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(control->isActiveWindow() ? QPalette::Active
                                                                  : QPalette::Inactive);
}
