// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floor the figures are measured against: the least a Qt 6 program of the same shape builds,
// one fixed main window of the same size with a menu bar over a silver client area.

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <memory>

inline std::unique_ptr<QMainWindow> buildFloorWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Floor"));
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("Контакты"));
    help->addAction(QStringLiteral("Про программу"));
    auto* client = new QWidget;
    client->setFixedSize(385, 209);
    client->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192)"));
    window->setCentralWidget(client);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->move(198, 137);
    return window;
}
