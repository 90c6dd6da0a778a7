// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NameRoll.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class Ui_MainWindow;
namespace Ui {
class MainWindow;
}
class AboutWindow;

// The main window: the gender choice, the die and the name display. Everything it shows comes
// from MainWindow.ui, which also binds the die's pressed(), clicked() and released() and the Help
// items to the slots here. A screen reader's press on the die takes the same path as a click,
// through PictureBox::activate; each roll re-seeds the index source before it draws.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Where rolls take their indices; the clock by default.
    void setIndexSource(std::unique_ptr<names::IndexSource> source);
    // The About window that "Про программу" shows: a dialog of this window, made with this window
    // as its parent.
    void setAboutWindow(AboutWindow* about) { m_about = about; }

private slots: // bound in MainWindow.ui, whose generated code checks the bindings as it compiles
    void showPressedDie();
    void rollName();
    void hidePressedDie();
    void showContacts();
    void showAbout();
    void openHelpMenu();

protected:
    bool event(QEvent* event) override;

private:
    void setControlsAvailable(bool available);

    friend class ::Ui_MainWindow; // which binds the slots above

    std::unique_ptr<Ui::MainWindow> ui;
    std::unique_ptr<names::IndexSource> m_indexSource;
    AboutWindow* m_about = nullptr;
    QPointer<QWidget> m_focusBeforeHelp;
};
