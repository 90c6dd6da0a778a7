// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

// A radio button of an exclusive group that the Tab key reaches only while it is checked, so the
// group is one tab stop entered at its checked button; a click still focuses it.
//
// It is drawn alike whether available or not: it is unavailable only while a Help window blocks
// its window, which must look no different then.
class GroupRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit GroupRadioButton(QWidget* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
};
