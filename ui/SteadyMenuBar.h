// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>

// A menu bar whose items are drawn alike whether available or not: they are unavailable only
// while a Help window blocks the window, which must look no different then.
class SteadyMenuBar : public QMenuBar {
    Q_OBJECT

public:
    using QMenuBar::QMenuBar;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
