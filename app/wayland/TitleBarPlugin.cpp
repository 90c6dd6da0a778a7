// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's Wayland platform finds the program's title bar through this plugin, under the key
// "tumbaris".

#include "TitleBar.h"

#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

class TitleBarPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "titlebar.json")

public:
    QtWaylandClient::QWaylandAbstractDecoration* create(const QString&, const QStringList&) override
    {
        return new TitleBar;
    }
};

#include "TitleBarPlugin.moc"
