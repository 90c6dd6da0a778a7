// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"
#include "Unit1.h"
#include "Unit3.h"

#include <QDir>

namespace {

// Where a Wayland compositor leaves the title bar to the program, the program's own title bar
// plugin draws it (a close button, no minimise or maximise), unless the user chose another one.
void useOwnWaylandTitleBar()
{
#ifdef TUMBARIS_WAYLAND_TITLE_BAR
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
        return;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& folder : QStringLiteral(TUMBARIS_PLUGIN_DIRS).split(QLatin1Char(':')))
        QCoreApplication::addLibraryPath(programFolder.filePath(folder));
    qputenv("QT_WAYLAND_DECORATION", "tumbaris");
#endif
}

} // namespace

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
    useOwnWaylandTitleBar();
    QApplication::setWindowIcon(applicationIcon());
    installFontSubstitutes();
    installRussianQtTranslations();

    TForm1 Form1;
    TForm3 Form3;
    Form1.setAboutWindow(&Form3);
    Form1.show();
    return QApplication::exec();
}
