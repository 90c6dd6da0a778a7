// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrossingsDuringPress.h"

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QWindow>
#include <X11/extensions/XI2.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The start of an XInput 2 crossing event, as it comes from the X server (its first 32 bytes,
// which XCB leaves where they are).
struct Crossing {
    uint8_t responseType;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType;
    uint16_t deviceId;
    uint32_t time;
    uint16_t sourceId;
    uint8_t mode;
    uint8_t detail;
    uint32_t root;
    uint32_t window;
    uint32_t child;
};
static_assert(sizeof(Crossing) == 32);

// Goes with the application, and leaves its event dispatcher as it goes.
class CrossingsFilter : public QObject, public QAbstractNativeEventFilter {
public:
    CrossingsFilter(uint8_t inputOpcode, QObject* application)
        : QObject(application), m_inputOpcode(inputOpcode)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || QGuiApplication::mouseButtons() == Qt::NoButton)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
            return false;
        Crossing crossing;
        std::memcpy(&crossing, event, sizeof crossing);
        if (crossing.extension != m_inputOpcode ||
            (crossing.eventType != XI_Enter && crossing.eventType != XI_Leave))
            return false;
        // Only the pointer's own moves into and out of the window, as Qt takes them without a
        // button down: not a grab's, nor one between windows that pass over this one.
        if (crossing.mode != XINotifyNormal || crossing.detail == XINotifyVirtual ||
            crossing.detail == XINotifyNonlinearVirtual || crossing.detail == XINotifyInferior)
            return false;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->handle() && window->winId() == crossing.window) {
                deliver(window, crossing.eventType == XI_Enter);
                break;
            }
        }
        return false; // Qt goes on with the event as before
    }

private:
    static void deliver(QWindow* window, bool entered)
    {
        if (entered) {
            const QPointF global = QCursor::pos(window->screen());
            const QPointF local = window->mapFromGlobal(global);
            QEnterEvent enter(local, local, global);
            QCoreApplication::sendEvent(window, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(window, &leave);
        }
    }

    uint8_t m_inputOpcode;
};

} // namespace

void deliverCrossingsDuringPress(QCoreApplication* application)
{
    // Only Qt's xcb platform has an XCB connection: the offscreen platform answers for X11 too,
    // with none.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return;
    xcb_connection_t* connection = x11->connection();
    constexpr char kInput[] = "XInputExtension";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(
            connection, xcb_query_extension(connection, sizeof kInput - 1, kInput), nullptr),
        &std::free);
    if (!reply || !reply->present)
        return; // no XInput 2: Qt reads the core events, whose crossings it keeps as before
    application->installNativeEventFilter(new CrossingsFilter(reply->major_opcode, application));
}
