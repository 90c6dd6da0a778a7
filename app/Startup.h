// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The application title: the executable's file name without its folder, cut at its first dot,
// every letter after the first in lower case ("C:\GAMES\TUMBARIS.EXE" gives "Tumbaris").
QString applicationTitle(const QString& executablePath);

// Maps the window fonts the forms name onto faces that exist here, where they do not, and adds the
// faces that travel inside the program (the web build).
void installFontSubstitutes();

// Qt's own Russian texts for standard buttons and dialogs, where they are installed. Called once
// the windows are built: building them reads a key sequence as native text, which looks up Qt's
// names of the modifier keys, and those lookups would page in some 50 KiB of the catalogue that
// only the message boxes need.
void installRussianQtTranslations();

// Keeps Qt's large fills and image conversions on the thread that draws (Qt 6.8), or on one
// helper thread (Qt 6.4), instead of a pool of them. Called before the application object exists,
// while the program has no other thread (it sets an environment variable).
void drawWithoutHelperThreads();

// The emblem at the sizes a window icon is shown in.
QIcon applicationIcon();
