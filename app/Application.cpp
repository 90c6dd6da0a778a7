// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QMessageBox>
#include <QStringDecoder>
#include <exception>

namespace {

// An exception's text: UTF-8 where it is valid UTF-8 (ours and the standard library's), else the
// system's own encoding (which is UTF-8 too on Linux and macOS, but not on Windows).
QString exceptionText(const char* what)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(what));
    return utf8.hasError() ? QString::fromLocal8Bit(what) : text;
}

} // namespace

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
