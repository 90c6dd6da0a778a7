// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformStartGuard.h"

#include <QGuiApplication>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The platforms Qt tries, in order: those that QT_QPA_PLATFORM lists (separated by semicolons),
// or where it is not set, Wayland where only a Wayland display is named and X11 otherwise.
QList<QByteArray> platformsTried()
{
    QList<QByteArray> tried;
    for (const QByteArray& platform : qgetenv("QT_QPA_PLATFORM").split(';'))
        if (!platform.trimmed().isEmpty())
            tried.append(platform.trimmed());
    if (tried.isEmpty())
        tried.append(qEnvironmentVariableIsEmpty("DISPLAY") ? "wayland" : "xcb");
    return tried;
}

// What a platform would have shown its window on, in the user's terms.
QByteArray displayOf(const QByteArray& platform)
{
    if (platform.startsWith("wayland")) {
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        return "the Wayland display " + (wayland.isEmpty() ? "wayland-0" : wayland);
    }
    if (platform.startsWith("xcb")) {
        const QByteArray x11 = qgetenv("DISPLAY");
        return "the X display " + (x11.isEmpty() ? "(none set)" : x11);
    }
    return "the display of the platform " + platform;
}

// Why no window could be shown: no display named at all, or each one that the platforms tried
// would have opened.
QByteArray displayProblem()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "no display to show a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    QByteArray problem = "could not open ";
    const QList<QByteArray> tried = platformsTried();
    for (qsizetype i = 0; i < tried.size(); ++i)
        problem += (i == 0 ? "" : ", nor ") + displayOf(tried[i]);
    return problem;
}

// Says why no window can be shown and how to run the program, and ends it with exit code 1.
[[noreturn]] void endForDisplayProblem()
{
    std::fprintf(stderr, "tumbaris: %s.\n", displayProblem().constData());
    std::fprintf(stderr, "Start it from a desktop session, or on a virtual screen: "
                         "xvfb-run tumbaris\n");
    std::_Exit(1);
}

QtMessageHandler qtHandler = nullptr;
QString platformPluginNote; // Qt's last word on loading the platform plugin

// Qt's other notes while the application object is built, held back until the platform is known
// to have started: where it has not, the program's own message stands alone.
struct HeldNote {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldNote> heldNotes;

// Qt ends the process with abort() when no platform can be started: a core dump and advice to
// reinstall. While the application object is built, that fatal message becomes a plain one and
// exit code 1. Where the platform's plugin was there but could not open its display, the user
// reads which display; otherwise (a platform with no plugin here, say) Qt's own note on the
// plugin and its list of the platforms there are. Qt's other notes on the failed plugin are left
// out.
void platformStartHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QLatin1String category(context.category ? context.category : "");
    if (type == QtFatalMsg) {
        if (platformPluginNote.contains(QLatin1String("even though it was found")))
            endForDisplayProblem();
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QByteArray listed;
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String("Available platform plugins")))
                listed = line.toUtf8();
        // Qt's note on a plugin that is not here, or the word of a plugin that could not start.
        if (!platformPluginNote.isEmpty())
            std::fprintf(stderr, "tumbaris: %s\n", qUtf8Printable(platformPluginNote));
        else if (const QList<QByteArray> tried = platformsTried(); tried.size() == 1)
            std::fprintf(stderr, "tumbaris: the platform %s could not start: %s\n",
                         tried.constFirst().constData(), qUtf8Printable(lines.value(0)));
        else
            std::fprintf(stderr,
                         "tumbaris: none of the platforms %s could start (the last one "
                         "tried said: %s)\n",
                         tried.join(", ").constData(), qUtf8Printable(lines.value(0)));
        if (!listed.isEmpty())
            std::fprintf(stderr, "%s\n", listed.constData());
        // No display can help while the variable names a platform that cannot start here.
        if (const QByteArray chosen = qgetenv("QT_QPA_PLATFORM"); !chosen.isEmpty()) {
            std::fprintf(stderr,
                         "The platform was chosen by QT_QPA_PLATFORM=%s: unset it to let Qt "
                         "choose, or set it to ",
                         chosen.constData());
            std::fprintf(stderr, listed.isEmpty() ? "another platform.\n"
                                                  : "one of the platforms above.\n");
        } else {
            std::fprintf(stderr, "Start it from a desktop session, or on a virtual screen: "
                                 "xvfb-run tumbaris\n");
        }
        std::_Exit(1);
    }
    if (category == QLatin1String("qt.qpa.plugin"))
        platformPluginNote = text;
    const bool platformNote = category.startsWith(QLatin1String("qt.qpa")) ||
                              text.contains(QLatin1String("platform plugin")) ||
                              text.contains(QLatin1String("wl_display"));
    if (!platformNote)
        heldNotes.push_back(
            {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    qtHandler = qInstallMessageHandler(platformStartHandler);
}

PlatformStartGuard::~PlatformStartGuard()
{
    // A platform may start with no screen at all (linuxfb where there is no framebuffer); Qt
    // would abort at the first window.
    if (!QGuiApplication::primaryScreen())
        endForDisplayProblem();
    qInstallMessageHandler(qtHandler);
    for (const HeldNote& note : std::exchange(heldNotes, {})) {
        const QMessageLogContext context(note.file.constData(), note.line,
                                         note.function.constData(), note.category.constData());
        qtHandler(note.type, context, note.text);
    }
}
