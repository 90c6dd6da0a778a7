// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The box that shows the rolled name. A double click selects the whole name: a name is one word
// to its reader, though many hold an apostrophe ("G'eld"), where Qt's text selection would end
// the word and take only a part.
class NameBox : public QLabel {
    Q_OBJECT

public:
    explicit NameBox(QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
