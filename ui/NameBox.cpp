// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameBox.h"

#include <QMouseEvent>

NameBox::NameBox(QWidget* parent) : QLabel(parent) {}

void NameBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The label selects the word first and keeps what follows (a drag, the release that puts the
    // selection on X11's primary selection) as it would; only the selection is widened.
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && hasSelectedText())
        setSelection(0, static_cast<int>(text().size()));
}
