// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>

// The application title: the executable's file name without its folder, cut at its first dot,
// every letter after the first in lower case ("C:\GAMES\TUMBARIS.EXE" gives "Tumbaris").
QString applicationTitle(const QString& executablePath);

// Maps the window fonts the forms name onto faces that exist here, where they do not.
void installFontSubstitutes();

// Qt's own Russian texts for standard buttons and dialogs, where they are installed.
void installRussianQtTranslations();

// The emblem at the sizes a window icon is shown in.
QIcon applicationIcon();

// Lives while the application object is built: where no platform can be started (no display, one
// that cannot be opened, a platform with no plugin), the program ends with a plain message and
// exit code 1 instead of Qt's abort.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// An application whose event loop outlives a handler that throws: the error is shown in a
// message box and the loop goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void showError(const QString& text);
    bool m_showingError = false;
};
