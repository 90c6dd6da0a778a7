// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the start-up figures are measured against: the least a Qt 6 program of the same
// shape does, one fixed main window of the same size with a menu bar on a silver client area.

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("Контакты"));
    help->addAction(QStringLiteral("Про программу"));
    auto* client = new QWidget;
    client->setFixedSize(385, 209);
    client->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192)"));
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.move(198, 137);
    window.show();
    return QApplication::exec();
}
