// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SteadyMenuBar.h"

#include "DrawnAvailable.h"

#include <QStyleOptionMenuItem>

void SteadyMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    // The base class fills the option from the action, enabled state included, so the adjustment
    // has to come after it.
    QMenuBar::initStyleOption(option, action);
    drawAsAvailable(*option, this);
}
