// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the main window as it opens, its menu bar and client area without a frame, into a PNG
// file at a screen scale: `tumbaris-drawwindow <scale> <file.png>`. The web page shows it while
// the program itself is still on its way (packaging/web). It draws through Qt's offscreen
// platform, with the faces and texts the program starts with in a page, so the picture is the
// window's own pixels at that scale.

#include "MainWindow.h"
#include "Startup.h"

#include <QApplication>
#include <QFont>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCALE OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    bool number = false;
    const QByteArray scale = argv[1];
    if (QString::fromLatin1(scale).toDouble(&number) <= 0 || !number) {
        std::fprintf(stderr, "%s: the scale must be a positive number\n", argv[0]);
        return 2;
    }
    // Set before the application object exists, while the program has no other thread.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", scale);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    installFontSubstitutes();
    installRussianQtTranslations();
    // The face of the texts the windows leave to Qt (the menu bar's) in a web page, where the
    // platform names none: Qt's default, 12 points of Qt for WebAssembly's own DejaVu Sans.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));

    MainWindow window;
    window.show();
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
