// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBar.h"

#include "TitleBarActivation.h"
#include "TitleBarMetrics.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

using namespace TitleBarMetrics;

TitleBar::TitleBar()
{
    QTextOption option(Qt::AlignHCenter | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    m_title.setTextOption(option);
    m_title.setTextFormat(Qt::PlainText);
}

QMargins TitleBar::margins(MarginsType type) const
{
    if (type == ShadowsOnly)
        return {};
    return {kBorder, kBarHeight, kBorder, kBorder};
}

// The whole surface: the window's client area with the bar and the borders around it.
QRect TitleBar::surfaceRect() const
{
    const QMargins frame = margins();
    return QRect(QPoint(0, 0), window()->size().grownBy(frame));
}

QRectF TitleBar::closeButtonRect() const
{
    return QRectF(surfaceRect().right() + 1 - kButtonSize - kButtonRightMargin,
                  (kBarHeight - kButtonSize) / 2, kButtonSize, kButtonSize);
}

void TitleBar::paint(QPaintDevice* device)
{
    // Qt marks the bar for repainting when the compositor activates or deactivates the window,
    // but draws it only with the window's next frame, which may never come: the bar watches the
    // window's events for a change of its activation (see eventFilter()).
    if (!m_watchingWindow) {
        window()->installEventFilter(this);
        m_watchingWindow = true;
    }
    const QRect surface = surfaceRect();
    const QPalette palette;
    // As the compositor has it, which Qt's focus may follow earlier or later.
    const bool active = window()->handle()->isActive();
    m_paintedActive = active;
    const QColor ink =
        palette.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);

    // The frame only, with rounded top corners: the client area paints itself.
    QPainterPath frame;
    frame.addRoundedRect(surface, 3, 3);
    QPainterPath client;
    client.addRect(surface.marginsRemoved(margins()));
    painter.fillPath(frame.subtracted(client), palette.color(QPalette::Active, QPalette::Window));

    const QRect bar(surface.left(), surface.top(), surface.width(), kBarHeight);
    painter.setPen(ink);
    drawIconAndTitle(painter, bar);

    const QRectF button = closeButtonRect();
    const qreal arm = button.height() / 2.3 / 2;
    QPen cross(ink);
    cross.setWidth(2);
    painter.setPen(cross);
    painter.drawLine(button.center() + QPointF(-arm, -arm), button.center() + QPointF(arm, arm));
    painter.drawLine(button.center() + QPointF(-arm, arm), button.center() + QPointF(arm, -arm));
}

// Qt changes the window's activation as the compositor tells it (by the keyboard's focus, or by
// the activated state of a configure) and then always sends the window an event: a focus event,
// once Qt's focus follows, or the state change that every configure brings. Whichever event
// comes first after a change, the window is drawn again with the activation as it now stands.
bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && !m_repaintQueued && window()->handle() &&
        window()->handle()->isActive() != m_paintedActive) {
        m_repaintQueued = true;
        QMetaObject::invokeMethod(this, &TitleBar::repaintWithWindow, Qt::QueuedConnection);
    }
    return QWaylandAbstractDecoration::eventFilter(watched, event);
}

void TitleBar::repaintWithWindow()
{
    m_repaintQueued = false;
    if (!window() || !window()->isExposed())
        return; // drawn afresh when shown again
    update();
    // The program repaints the window whole, bar and all, in a new buffer (TitleBarActivation.h).
    window()->setProperty(kTitleBarActivationProperty, ++m_activationChanges);
}

void TitleBar::drawIconAndTitle(QPainter& painter, const QRect& bar)
{
    const QIcon icon = window()->icon();
    int titleLeft = kBorder + kSpacing;
    if (!icon.isNull()) {
        icon.paint(&painter, QRect(titleLeft, 4, kIconSize, kIconSize));
        titleLeft += kIconSize + kSpacing;
    }
    const QString title = window()->title();
    if (title.isEmpty())
        return;
    if (m_title.text() != title)
        m_title.setText(title);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    m_title.prepare(QTransform(), font);
    const QSizeF size = m_title.size();
    QRect room = bar;
    room.setLeft(titleLeft);
    room.setRight(static_cast<int>(closeButtonRect().left()) - kSpacing);
    painter.save();
    painter.setClipRect(room);
    painter.drawStaticText(QPointF(bar.left() + (bar.width() - size.width()) / 2,
                                   bar.top() + (bar.height() - size.height()) / 2),
                           m_title);
    painter.restore();
}

bool TitleBar::handleMouse(QtWaylandClient::QWaylandInputDevice* device, const QPointF& local,
                           const QPointF&, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    const bool onBar = local.y() < kBarHeight;
    const bool onBorder = !surfaceRect().marginsRemoved(margins()).contains(local.toPoint());
    if (!onBar && !onBorder) {
        setMouseButtons(buttons);
        return false;
    }
    // A click on the close button is a press and a release both on it.
    const bool onClose = closeButtonRect().contains(local);
    if (isLeftClicked(buttons)) {
        m_closePressed = onClose;
        if (onBar && !onClose)
            startMove(device, buttons);
    } else if (isLeftReleased(buttons)) {
        if (m_closePressed && onClose)
            QWindowSystemInterface::handleCloseEvent(window());
        m_closePressed = false;
    } else if (isRightClicked(buttons) && onBar) {
        showWindowMenu(device);
    }
    setMouseButtons(buttons);
    return true;
}

bool TitleBar::handleTouch(QtWaylandClient::QWaylandInputDevice* device, const QPointF& local,
                           const QPointF&, QEventPoint::State state, Qt::KeyboardModifiers)
{
    using Zone = TitleBarTouch::Zone;
    const Zone zone = local.y() >= kBarHeight             ? Zone::Contents
                      : closeButtonRect().contains(local) ? Zone::CloseButton
                                                          : Zone::Bar;
    // The serial of the seat's last input: a new one for each touch that goes down.
    const auto serial = static_cast<quint32>(reinterpret_cast<quintptr>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("serial")));
    switch (m_touch.frame(state, serial, zone)) {
    case TitleBarTouch::Action::NotOurs:
        return false;
    case TitleBarTouch::Action::None:
        return true;
    case TitleBarTouch::Action::StartMove:
        startMove(device, Qt::LeftButton);
        return true;
    case TitleBarTouch::Action::Close:
        QWindowSystemInterface::handleCloseEvent(window());
        return false;
    }
    return false;
}
