// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"
#include "Unit1.h"
#include "Unit3.h"

int main(int argc, char** argv)
{
    // Fractional screen scales are used as they are, so the window keeps its designed proportions
    // at 125 % or 150 % instead of jumping to the next whole factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The program takes no arguments: Qt sees only the program's name, so its own options
    // (-style, -stylesheet, -reverse ...) change nothing. Its environment variables still work.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    Application app = [&] {
        const PlatformStartGuard guard;
        return Application(qtArgc, qtArgv);
    }();
    QCoreApplication::setApplicationName(applicationTitle(QCoreApplication::applicationFilePath()));
    QGuiApplication::setDesktopFileName(QStringLiteral(TUMBARIS_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    installFontSubstitutes();
    installRussianQtTranslations();

    TForm1 Form1;
    TForm3 Form3;
    Form1.setAboutWindow(&Form3);
    Form1.show();
    return QApplication::exec();
}
