// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QApplication;
class QWidget;

// In a web page the screen is the browser's window, which on a phone is narrower than the
// windows. The whole program is then drawn smaller, by the one scale at which the largest of its
// windows fits the page, never above 100 % nor below the smallest scale Qt draws widgets at: Qt
// draws everything at that scale in the device's own pixels, as on a desktop at a fractional
// scale, so nothing is resampled. Each window stays where Qt first shows it (the designed place)
// where it fits there, and as near to it as it fits elsewhere; a rotation or a resize of the page
// fits them again.
void keepWindowsInPage(QApplication* app, const QList<QWidget*>& windows);
