// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutWindow.h"
#include "Application.h"
#include "MainWindow.h"
#include "PlatformStartGuard.h"
#include "ScreenCheck.h"
#include "Startup.h"

#ifdef TUMBARIS_WAYLAND_TITLE_BAR
#include "wayland/TitleBarActivation.h"
#endif
#ifdef TUMBARIS_WAYLAND_FILL_REQUESTS
#include "FillRequestFilter.h"

#include <QLibrary>
#endif

#ifdef TUMBARIS_X11
#include "CrossingsDuringPress.h"
#endif
#ifdef Q_OS_WASM
#include "PageFit.h"

#include <emscripten.h>
#endif

#include <QDir>
#include <QLoggingCategory>
#include <QWindow>
#include <algorithm>

namespace {

#ifdef TUMBARIS_WAYLAND_TITLE_BAR
// Where a Wayland compositor leaves the title bar to the program, the program's own title bar
// plugin draws it (a close button, no minimise or maximise), unless the user chose another one.
// Only Qt's Wayland plugin reads the variable, so elsewhere it changes nothing; it is set before
// the application object exists, while the program has no other thread.
bool chooseOwnWaylandTitleBar()
{
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
        return false;
    qputenv("QT_WAYLAND_DECORATION", "tumbaris");
    return true;
}

// Each window is repainted whole when the title bar says that its activation changed, so that the
// new bar reaches the compositor in a new buffer (see TitleBarActivation.h).
class TitleBarRepainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
                kTitleBarActivationProperty) {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->windowHandle() == watched)
                    window->repaint();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The program's own folders of plugins, found from the program's folder: in the build tree and
// where it is installed.
QStringList ownPluginFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList folders;
    for (const QString& folder : QStringLiteral(TUMBARIS_PLUGIN_DIRS).split(QLatin1Char(':')))
        folders.append(programFolder.filePath(folder));
    return folders;
}

// Loads the library that answers a compositor's offers of the maximised or full-screen state
// (FillRequestFilter.h) from the program's own folders, and starts it.
void answerFillRequestsBeforeQt(QObject* application)
{
    const QStringList folders = ownPluginFolders();
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(QLatin1String(kFillRequestsLibrary)));
        using Start = void (*)(QObject*);
        if (auto start = reinterpret_cast<Start>(library.resolve(kAnswerFillRequestsFunction))) {
            start(application);
            return;
        }
    }
    qWarning("tumbaris: %s not found in %s: a compositor's maximise or full screen will not be "
             "declined",
             kFillRequestsLibrary, qUtf8Printable(folders.join(u", ")));
}
#endif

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
    // The program takes no text input, yet Qt's Wayland plugin warns about the compositor's text
    // input whenever a window closes under GNOME ("Got leave event for surface 0x0"). Those
    // warnings stay out of standard error; QT_LOGGING_RULES still turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
#ifdef TUMBARIS_WAYLAND_TITLE_BAR
    const bool ownTitleBar = chooseOwnWaylandTitleBar();
#endif
    drawWithoutHelperThreads();
    Application app = [&] {
        const PlatformStartGuard guard;
        return Application(qtArgc, qtArgv);
    }();
#ifdef Q_OS_WASM
    // In a web page the program has no file of its own: the page names it (its loader's
    // thisProgram, argv[0]) after the files it is served as.
    const QString programFile = QString::fromLocal8Bit(qtArgv[0]);
#else
    const QString programFile = QCoreApplication::applicationFilePath();
#endif
    QCoreApplication::setApplicationName(applicationTitle(programFile));
    QGuiApplication::setDesktopFileName(QStringLiteral(TUMBARIS_APP_ID));
#ifdef TUMBARIS_WAYLAND_TITLE_BAR
    // Decorations are loaded with the first window, after this.
    const bool onWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (ownTitleBar && onWayland) {
        for (const QString& folder : ownPluginFolders())
            QCoreApplication::addLibraryPath(folder);
        app.installEventFilter(new TitleBarRepainter(&app));
    }
    if (onWayland)
        answerFillRequestsBeforeQt(&app);
#endif
#ifdef TUMBARIS_X11
    deliverCrossingsDuringPress(&app);
#endif
    QApplication::setWindowIcon(applicationIcon());
    installFontSubstitutes();

    MainWindow mainWindow;
    AboutWindow about(&mainWindow); // a dialog of the main window, for the window system too
    mainWindow.setAboutWindow(&about);
    installRussianQtTranslations();
#ifdef Q_OS_WASM
    keepWindowsInPage(&app, {&mainWindow, &about});
#endif
    endUnlessScreensCanBeDrawnOn(std::max(mainWindow.width(), about.width()));
    mainWindow.show();
#ifdef Q_OS_WASM
    // In a web page there is no process to end: once its window is closed the program leaves the
    // page's runtime, and the page says that it has ended.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app,
                     [] { emscripten_force_exit(0); });
#endif
    return QApplication::exec();
}
