// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFit.h"

#include "ScreenCheck.h"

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

// Where a window of the program's own was designed to be, which Qt takes as the place of its
// contents: where it goes back to once it fits there.
constexpr char kDesignedPlace[] = "tumbarisDesignedPlace";

class PageFit : public QObject {
public:
    PageFit(QApplication* app, const QList<QWidget*>& windows) : QObject(app)
    {
        for (QWidget* window : windows) {
            m_largest = m_largest.expandedTo(window->size());
            window->setProperty(kDesignedPlace, window->geometry().topLeft());
        }
        app->installEventFilter(this);
        QScreen* screen = QGuiApplication::primaryScreen();
        connect(screen, &QScreen::geometryChanged, this, &PageFit::fit);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window is placed as it comes into the page, where Qt has given it its place and its
        // frame (the first one tells the size of Qt's frames), before it is first drawn: so the
        // page never shows it at another scale or place first, nor takes a touch there.
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed())
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    // The margins that Qt's frame in the page adds to every window alike (a title bar, a border),
    // in the page's pixels, as the window in the page has them: they stay the same at every
    // scale (the widget learns of its frame later).
    static QSizeF frameMargins()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowHandle() && window->windowHandle()->handle()) {
                const QMargins margins = window->windowHandle()->handle()->frameMargins();
                return QSizeF(margins.left() + margins.right(), margins.top() + margins.bottom());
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

    // A window of the program's own at its designed place if its whole frame fits the screen
    // there, any other (a message box) where Qt put it if it fits; else as near as fits.
    static void place(QWidget* window)
    {
        const QVariant designed = window->property(kDesignedPlace);
        const QRect contents = window->geometry();
        const QPoint at = designed.isValid() ? designed.toPoint() : contents.topLeft();
        const QRect screen = window->screen()->availableGeometry();
        // (Asked of the window in the page itself: the widget learns of its frame later.)
        const QMargins margins = window->windowHandle()->frameMargins();
        const QRect room = screen.marginsRemoved(margins);
        const QPoint fitting(
            std::clamp(at.x(), room.left(),
                       std::max(room.left(), room.right() + 1 - contents.width())),
            std::clamp(at.y(), room.top(),
                       std::max(room.top(), room.bottom() + 1 - contents.height())));
        if (contents.topLeft() != fitting)
            window->setGeometry(QRect(fitting, contents.size()));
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
