// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupRadioButton.h"

#include "DrawnAvailable.h"

#include <QStyleOptionButton>

GroupRadioButton::GroupRadioButton(QWidget* parent) : QRadioButton(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // The button losing the check emits toggled too, so it leaves the tab order as the new one
    // joins.
    connect(this, &QAbstractButton::toggled, this,
            [this](bool checked) { setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
}

void GroupRadioButton::initStyleOption(QStyleOptionButton* option) const
{
    QRadioButton::initStyleOption(option);
    // Must follow the base call, which fills in the control's real state.
    drawAsAvailable(*option, this);
}
