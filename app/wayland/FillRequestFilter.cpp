// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FillRequestFilter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#if __has_include(<QtWaylandClient/private/qwayland-xdg-shell.h>)
#include <QtWaylandClient/private/qwayland-xdg-shell.h>
#else
// Qt's own classes, generated as Qt generates them for its shell plugin (see CMakeLists.txt).
#include "qwayland-xdg-shell.h"
#endif

#include <span>
#include <utility>
#include <wayland-client-core.h>

namespace {

// Qt's handlers of the events are protected members; a class derived from the protocol's class
// may name them, and a pointer to such a member calls the handler of whichever class Qt's object
// is.
struct ToplevelEvents : QtWayland::xdg_toplevel {
    static constexpr auto configure = &ToplevelEvents::xdg_toplevel_configure;
    static constexpr auto close = &ToplevelEvents::xdg_toplevel_close;
#ifdef XDG_TOPLEVEL_CONFIGURE_BOUNDS_SINCE_VERSION
    static constexpr auto configureBounds = &ToplevelEvents::xdg_toplevel_configure_bounds;
#endif
#ifdef XDG_TOPLEVEL_WM_CAPABILITIES_SINCE_VERSION
    static constexpr auto capabilities = &ToplevelEvents::xdg_toplevel_wm_capabilities;
#endif
};
struct SurfaceEvents : QtWayland::xdg_surface {
    static constexpr auto configure = &SurfaceEvents::xdg_surface_configure;
};

const QString kInterceptorName = QStringLiteral("fillRequestInterceptor");

enum FillState : unsigned { Maximized = 1, FullScreen = 2 };

unsigned fillStatesIn(const wl_array* states)
{
    unsigned found = 0;
    for (const uint32_t state :
         std::span(static_cast<const uint32_t*>(states->data), states->size / sizeof(uint32_t))) {
        if (state == XDG_TOPLEVEL_STATE_MAXIMIZED)
            found |= Maximized;
        else if (state == XDG_TOPLEVEL_STATE_FULLSCREEN)
            found |= FullScreen;
    }
    return found;
}

// Stands between the compositor and Qt's objects of one toplevel: the events reach these objects
// first (they are the proxies' user data, which Qt's listeners hand the events to) and go on to
// Qt's, but for an offer of a state the window declines, and the configuration that ends it.
class Interceptor final : public QObject {
public:
    Interceptor(QWindow* window, ::xdg_toplevel* toplevel, ::xdg_surface* surface)
        : QObject(window), m_toplevelProxy(toplevel), m_toplevel(this), m_surface(this)
    {
        m_toplevel.qt = static_cast<QtWayland::xdg_toplevel*>(
            wl_proxy_get_user_data(reinterpret_cast<wl_proxy*>(toplevel)));
        m_surface.qt = static_cast<QtWayland::xdg_surface*>(
            wl_proxy_get_user_data(reinterpret_cast<wl_proxy*>(surface)));
        setObjectName(kInterceptorName);
        wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(toplevel),
                               static_cast<QtWayland::xdg_toplevel*>(&m_toplevel));
        wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(surface),
                               static_cast<QtWayland::xdg_surface*>(&m_surface));
    }

    // Whether the toplevel's events come here (a new one may take the address of one gone).
    bool intercepts(::xdg_toplevel* toplevel) const
    {
        return wl_proxy_get_user_data(reinterpret_cast<wl_proxy*>(toplevel)) ==
               static_cast<const QtWayland::xdg_toplevel*>(&m_toplevel);
    }

private:
    class Toplevel final : public QtWayland::xdg_toplevel {
    public:
        explicit Toplevel(Interceptor* owner) : m_owner(owner) {}
        QtWayland::xdg_toplevel* qt = nullptr;

    protected:
        void xdg_toplevel_configure(int32_t width, int32_t height, wl_array* states) override
        {
            const unsigned offered = fillStatesIn(states);
            if (m_owner->declines(offered))
                return;
            // A window of fixed size keeps it, whatever size comes without a fill state (sway's
            // screen size after a declined full screen, labwc's half screen for a snap to an
            // edge): no size leaves it to the window, so Qt draws no frame at the offered one.
            if (!offered && m_owner->hasFixedSize())
                width = height = 0;
            (qt->*ToplevelEvents::configure)(width, height, states);
        }
        void xdg_toplevel_close() override { (qt->*ToplevelEvents::close)(); }
#ifdef XDG_TOPLEVEL_CONFIGURE_BOUNDS_SINCE_VERSION
        void xdg_toplevel_configure_bounds(int32_t width, int32_t height) override
        {
            (qt->*ToplevelEvents::configureBounds)(width, height);
        }
#endif
#ifdef XDG_TOPLEVEL_WM_CAPABILITIES_SINCE_VERSION
        void xdg_toplevel_wm_capabilities(wl_array* capabilities) override
        {
            (qt->*ToplevelEvents::capabilities)(capabilities);
        }
#endif

    private:
        Interceptor* m_owner;
    };

    class Surface final : public QtWayland::xdg_surface {
    public:
        explicit Surface(Interceptor* owner) : m_owner(owner) {}
        QtWayland::xdg_surface* qt = nullptr;

    protected:
        // Ends each configuration of the toplevel: one whose offer was declined stays
        // unconfirmed.
        void xdg_surface_configure(uint32_t serial) override
        {
            if (std::exchange(m_owner->m_configurationDeclined, false))
                return;
            (qt->*SurfaceEvents::configure)(serial);
        }

    private:
        Interceptor* m_owner;
    };

    bool hasFixedSize() const
    {
        const auto* window = static_cast<const QWindow*>(parent());
        return window->minimumSize() == window->maximumSize();
    }

    // A configuration that offers a state the last one did not is declined: the window asks to
    // leave it at once. Offered again in the very next one, it is the compositor's will.
    bool declines(unsigned offered)
    {
        const unsigned fresh = offered & ~m_offeredBefore;
        m_offeredBefore = offered;
        if (!fresh)
            return false;
        if (offered & Maximized)
            xdg_toplevel_unset_maximized(m_toplevelProxy);
        if (offered & FullScreen)
            xdg_toplevel_unset_fullscreen(m_toplevelProxy);
        m_configurationDeclined = true;
        return true;
    }

    ::xdg_toplevel* m_toplevelProxy;
    Toplevel m_toplevel;
    Surface m_surface;
    unsigned m_offeredBefore = 0;
    bool m_configurationDeclined = false;
};

// Puts an interceptor before each new toplevel of every window: a window gets a new one each time
// it is shown, and it exists once the window is exposed.
class ExposeWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType())
            intercept(static_cast<QWindow*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static void intercept(QWindow* window)
    {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        auto* toplevel = static_cast<::xdg_toplevel*>(
            native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), window));
        auto* surface = static_cast<::xdg_surface*>(
            native->nativeResourceForWindow(QByteArrayLiteral("xdg_surface"), window));
        if (!toplevel || !surface)
            return;
        auto* current = static_cast<Interceptor*>(
            window->findChild<QObject*>(kInterceptorName, Qt::FindDirectChildrenOnly));
        if (current && current->intercepts(toplevel))
            return;
        delete current; // its toplevel is gone with the window's last showing
        new Interceptor(window, toplevel, surface);
    }
};

} // namespace

void tumbarisAnswerFillRequestsBeforeQt(QObject* application)
{
    application->installEventFilter(new ExposeWatcher(application));
}
