// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's title bar on two windows, and nothing else of the program: a silver window and a
// small white dialog of it, which opens when a line arrives on standard input and takes the keys.
// The program repaints a window whole when its bar's activation changes (TitleBarActivation.h);
// this one does not, so that e2e_bar_repaint_needed.sh can tell whether Qt still needs that.
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Тумбарис"));
    window.setFixedSize(385, 209);
    window.setStyleSheet(QStringLiteral("background: rgb(192, 192, 192)"));
    QDialog dialog(&window);
    dialog.setFixedSize(120, 60);
    dialog.setStyleSheet(QStringLiteral("background: white"));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &dialog, [&] {
        char line[64];
        if (read(STDIN_FILENO, line, sizeof line) <= 0)
            input.setEnabled(false);
        else
            dialog.open();
    });
    window.show();
    return application.exec();
}
