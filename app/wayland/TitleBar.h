// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TitleBarTouch.h"

#include <QStaticText>
#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>

// The title bar that the program draws itself where a Wayland compositor leaves it to the client:
// the icon, the title and a close button, as the fixed-size windows have on X11 and Windows. Qt's
// own title bar offers minimise and maximise on every window, whatever the window asks.
// Dragging the bar moves the window, the right button opens the compositor's window menu, and
// the borders do not resize (the windows have a fixed size).
class TitleBar : public QtWaylandClient::QWaylandAbstractDecoration {
public:
    TitleBar();

    QMargins margins(MarginsType type = Full) const override;
    bool handleMouse(QtWaylandClient::QWaylandInputDevice* device, const QPointF& local,
                     const QPointF& global, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers) override;
    bool handleTouch(QtWaylandClient::QWaylandInputDevice* device, const QPointF& local,
                     const QPointF& global, QEventPoint::State state,
                     Qt::KeyboardModifiers modifiers) override;

protected:
    void paint(QPaintDevice* device) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect surfaceRect() const;
    QRectF closeButtonRect() const;
    void drawIconAndTitle(QPainter& painter, const QRect& bar);
    void repaintWithWindow();

    QStaticText m_title;
    TitleBarTouch m_touch;
    bool m_closePressed = false;
    bool m_watchingWindow = false;
    bool m_paintedActive = false; // the activation that the bar on screen shows
    bool m_repaintQueued = false;
    int m_activationChanges = 0; // told to the program through the window's property
};
