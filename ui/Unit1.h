// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NameRoll.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace Ui {
class TForm1;
}
class TForm3;

// The main window: the gender choice, the die and the name display. Everything it shows comes
// from Unit1.ui; this class holds the handlers the form binds to.
//
// How a press on the die flows: the die (Image1, a PictureBox) turns mouse input into pressed(),
// clicked() and released(); Unit1.ui binds those to Image1MouseDown, Image1Click and
// Image1MouseUp. Image1MouseDown shows the pressed die (Image2) and Image1MouseUp takes it down;
// Image1Click reads the gender choice (RadioButton1), asks names::rollName for a name, which
// re-seeds the index source and draws two indices into the syllable tables, and puts the name
// into the name display (Label3). A screen reader's press on the die takes the same path,
// through PictureBox::activate.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Where rolls take their indices; the clock by default.
    void setIndexSource(std::unique_ptr<names::IndexSource> source);
    // The About window that "Про программу" shows: a dialog of this window, made with this window
    // as its parent.
    void setAboutWindow(TForm3* about) { m_about = about; }

private slots:
    void Image1MouseDown();
    void Image1Click();
    void Image1MouseUp();
    void N2Click();
    void N3Click();

protected:
    bool event(QEvent* event) override;

private:
    void setControlsAvailable(bool available);

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<names::IndexSource> m_indexSource;
    TForm3* m_about = nullptr;
    QPointer<QWidget> m_focusBeforeHelp;
};
