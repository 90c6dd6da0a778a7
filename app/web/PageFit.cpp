// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFit.h"

#include "Startup.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>
#include <emscripten/val.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Qt scales a screen by a factor of its own, the screen's scale factor, on top of the browser's
// device pixel ratio; it offers no public way to set one below 1 (the scale that it takes from a
// screen's resolution is never below 1), nor to change one while windows are shown. The factor
// is set as QT_SCREEN_SCALE_FACTORS sets it; the windows are then told as when the screen's text
// resolution changes, which makes them take the new ratio, and each shown window is given its
// place on the page again, in the page's pixels at the new factor.
void setScreenScale(QScreen* screen, double scale)
{
    QList<std::pair<QWindow*, QRect>> shown; // in designed pixels
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle())
            shown.append({window, window->geometry()});
    QHighDpiScaling::setScreenFactor(screen, scale);
    const QDpi resolution = screen->handle()->logicalDpi();
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, resolution.first,
                                                                 resolution.second);
    QWindowSystemInterface::flushWindowSystemEvents();
    for (const auto& [window, geometry] : shown)
        window->handle()->setGeometry(QHighDpi::toNativeWindowGeometry(geometry, window));
}

// The scale at which a window of that size in designed pixels, with a frame whose margins are
// given in the page's pixels, fits a page of that size.
double pageFitScale(QSizeF page, QSizeF window, QSizeF frameMargins)
{
    if (window.isEmpty())
        return 1;
    // Less a page pixel each way that rounding the windows' places and sizes to whole designed
    // pixels may take.
    const QSizeF room = page - frameMargins - QSizeF(2, 2);
    const double fits = std::min(room.width() / window.width(), room.height() / window.height());
    // In whole hundredths, so that the page's size measured again at the new scale, rounded to
    // whole pixels, gives the same scale back.
    return std::clamp(std::floor(fits * 100) / 100, 0.0, 1.0);
}

// Where Qt first showed a window: where it goes back to once it fits there.
constexpr char kFirstPlace[] = "tumbarisFirstPlace";

class PageFit : public QObject {
public:
    PageFit(QApplication* app, const QList<QWidget*>& windows) : QObject(app)
    {
        for (QWidget* window : windows)
            m_largest = m_largest.expandedTo(window->size());
        app->installEventFilter(this);
        QScreen* screen = QGuiApplication::primaryScreen();
        connect(screen, &QScreen::geometryChanged, this, &PageFit::fit);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window is placed once it is drawn in the page, and Qt has given it its place and its
        // frame; the first one tells the size of Qt's frames.
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(this, &PageFit::fit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    // The margins that Qt's frame in the page adds to every window alike (a title bar, a border),
    // in the page's pixels: they stay the same at every scale.
    QSizeF frameMargins() const
    {
        // Asked of the window in the page itself: the widget learns of its frame later.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowHandle()) {
                const QMargins margins = window->windowHandle()->frameMargins();
                return QSizeF(margins.left() + margins.right(), margins.top() + margins.bottom()) *
                       m_scale;
            }
        }
        return {};
    }

    void fit()
    {
        if (m_fitting)
            return;
        m_fitting = true;
        const emscripten::val page = emscripten::val::global("window");
        const QSizeF pageSize(page["innerWidth"].as<double>(), page["innerHeight"].as<double>());
        const double scale =
            std::max(pageFitScale(pageSize, QSizeF(m_largest), frameMargins()), kSmallestScale);
        if (scale != m_scale) {
            m_scale = scale;
            setScreenScale(QGuiApplication::primaryScreen(), scale);
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                place(window);
        m_fitting = false;
    }

    // Where Qt first showed it (its designed place, taken by Qt as the place of its contents; the
    // middle of the screen for a message box) if its whole frame fits the screen there, else as
    // near as fits.
    static void place(QWidget* window)
    {
        QVariant first = window->property(kFirstPlace);
        if (!first.isValid()) {
            first = window->pos();
            window->setProperty(kFirstPlace, first);
        }
        const QRect screen = window->screen()->availableGeometry();
        const QSize frame = window->frameGeometry().size();
        const QPoint at = first.toPoint();
        const QPoint fitting(
            std::clamp(at.x(), screen.left(),
                       std::max(screen.left(), screen.right() + 1 - frame.width())),
            std::clamp(at.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() + 1 - frame.height())));
        if (window->pos() != fitting)
            window->move(fitting);
    }

    QSize m_largest;
    double m_scale = 1;
    bool m_fitting = false;
};

} // namespace

void keepWindowsInPage(QApplication* app, const QList<QWidget*>& windows)
{
    new PageFit(app, windows);
}
