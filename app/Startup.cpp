// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>
#if QT_CONFIG(thread)
#include <QThreadPool>
#endif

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

void drawWithoutHelperThreads()
{
    // Qt splits each fill of more than a hundred spans over a pool of threads and waits for
    // them: every gradient and antialiased edge of the die and the frame is such a fill. For
    // pictures this small the split gains nothing, and every thread it starts keeps its stack and
    // a malloc arena of its own for the program's life (three threads and 0.15 MiB at the first
    // paint). Qt 6.8 leaves its pool out when QT_NO_GUI_THREADPOOL is set; Qt 6.4 uses the
    // global pool, which the program does not use otherwise, so there it is held to one thread.
    // Qt built without threads (the web build) has no pool.
#if QT_CONFIG(thread)
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
    QThreadPool::globalInstance()->setMaxThreadCount(1);
#endif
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
