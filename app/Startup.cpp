// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStringDecoder>
#include <QTranslator>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

QString applicationTitle(const QString& executablePath)
{
    // A Windows path may use either separator, wherever it is read. The base name ends at the
    // first dot.
    const QString name =
        QFileInfo(QString(executablePath).replace(QLatin1Char('\\'), QLatin1Char('/'))).baseName();
    return name.left(1) + name.mid(1).toLower();
}

void installFontSubstitutes()
{
    // Where the system has no fonts of its own (a web browser), the stand-ins travel inside the
    // program.
    for (const QString& face : QDir(u":/faces"_s).entryList(QDir::Files))
        QFontDatabase::addApplicationFont(u":/faces/"_s + face);
    // The window font is a screen face with generous spacing: DejaVu Sans lays the About text
    // out most like it. Arial and Times New Roman have metric-compatible stand-ins.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial")});
    QFont::insertSubstitutions(
        QStringLiteral("Arial"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Helvetica")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Times")});
}

void installRussianQtTranslations()
{
    // Qt's folder of translations where the system has one; the copy built into the program
    // where it has none (Windows, a web browser).
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QStringLiteral(":/translations")};
    auto* translator = new QTranslator(qApp);
    for (const QString& folder : folders) {
        if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                             QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

QIcon applicationIcon()
{
    // Title bars and task switchers ask for small sizes; larger ones come from the installed icon
    // theme, so decoding them at every start would be wasted.
    QIcon icon;
    for (int size : {48, 64})
        icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

namespace {

// An exception's text: UTF-8 where it is valid UTF-8 (ours and the standard library's), else the
// system's own encoding (which is UTF-8 too on Linux and macOS, but not on Windows).
QString exceptionText(const char* what)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(what));
    return utf8.hasError() ? QString::fromLocal8Bit(what) : text;
}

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

QString screenProblem(const ScreenFacts& facts, const ScreenFactsSource& source, int widestWindow)
{
    // The largest scale at which the widest window still fits the widest screen.
    constexpr int kWidestScreen = 16384;
    const qreal largest = widestWindow > 0 ? qreal(kWidestScreen) / widestWindow : 1;
    const auto percent = [](qreal scale) {
        return QString::number(std::floor(scale * 100), 'f', 0) + u" %"_s;
    };
    const auto scaleOf = [](qreal scale, const QString& from) {
        return QString::number(scale, 'g', 6) + u" ("_s + from + u')';
    };
    // Qt's figures where a variable gave it no number it can use: not a number, none, negative.
    const bool usable = std::isfinite(facts.scale) && facts.scale > 0;
    if (!usable || facts.scale < kSmallestScale || facts.scale > largest)
        return u"cannot draw its windows at a screen scale of "_s +
               scaleOf(facts.scale, source.scale) + u": Qt "_s + QLatin1String(QT_VERSION_STR) +
               u" draws widgets whole from "_s + percent(kSmallestScale) +
               u" up, and its windows fit a screen of 16384 pixels up to "_s + percent(largest) +
               u'.';
    if (!std::isfinite(facts.textScale) || facts.textScale < 0.5 ||
        facts.textScale * facts.scale > largest)
        return u"cannot draw its texts at a text size of "_s +
               scaleOf(facts.textScale, source.textScale) +
               u" times the designed one: they are drawn from 0.5 times up, and at most as large "
               u"as the windows can be, "_s +
               percent(largest) + u" of the design in all."_s;
    if (facts.depth < 16)
        return u"cannot draw on a screen of "_s + QString::number(facts.depth) +
               u" bits of colour: its pictures need 16 bits or more."_s;
    return {};
}

void endUnlessScreensCanBeDrawnOn(int widestWindow)
{
    ScreenFactsSource source;
    // Qt takes the scale from the first of these that is set, or from the screen's dots per inch
    // (which QT_FONT_DPI sets).
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        if (source.scale.isEmpty() && qEnvironmentVariableIsSet(variable))
            source.scale = QLatin1String(variable) + u'=' + qEnvironmentVariable(variable);
    if (source.scale.isEmpty())
        source.scale = u"the desktop's scale"_s;
    source.textScale = qEnvironmentVariableIsSet("QT_FONT_DPI")
                           ? u"QT_FONT_DPI="_s + qEnvironmentVariable("QT_FONT_DPI")
                           : u"the desktop's text size"_s;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const ScreenFacts facts{screen->devicePixelRatio(), screen->logicalDotsPerInch() / 96,
                                screen->depth()};
        if (const QString problem = screenProblem(facts, source, widestWindow);
            !problem.isEmpty()) {
            std::fprintf(stderr, "tumbaris: %s\n", qUtf8Printable(problem));
            std::_Exit(1);
        }
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(exceptionText(error.what()));
    } catch (...) {
        showError(QStringLiteral("Неизвестная ошибка."));
    }
    return false;
}

void Application::showError(const QString& text)
{
    // One box at a time: an error raised again while the box is up (by a paint handler under
    // it, say, on every repaint) goes to the log instead of stacking more boxes.
    if (m_showingError) {
        qWarning("%s", qUtf8Printable(text));
        return;
    }
    m_showingError = true;
    QMessageBox::critical(nullptr, applicationName(), text);
    m_showingError = false;
}
