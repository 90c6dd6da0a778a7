// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "FixedWindow.h"
#include "HelpTexts.h"
#include "MenuItemAccessible.h"
#include "Unit3.h"
#include "ui_Unit1.h"

#include <QLayout>
#include <QMessageBox>
#include <QWindow>

namespace {
constexpr QPoint kDesignedPosition(198, 137);
}

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()),
      m_indexSource(std::make_unique<names::ClockSeededSource>())
{
    installMenuItemAccessibility();
    ui->setupUi(this);
    // The two prompts take the width of their text in whatever face stands in for theirs.
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The window takes its final size (the real menu bar's height) before it is placed, so that
    // the designed position is that of its frame: a resize after creation would place it by its
    // client area instead.
    layout()->activate();
    setUpFixedWindow(this, Qt::Window, kDesignedPosition);
}

TForm1::~TForm1() = default;

void TForm1::setIndexSource(std::unique_ptr<names::IndexSource> source)
{
    m_indexSource = std::move(source);
}

void TForm1::Image1MouseDown()
{
    ui->Image2->show();
}

void TForm1::Image1Click()
{
    const auto gender = ui->RadioButton1->isChecked() ? names::Gender::Male : names::Gender::Female;
    ui->Label3->setText(QString::fromStdString(names::rollName(gender, *m_indexSource)));
}

void TForm1::Image1MouseUp()
{
    ui->Image2->hide();
}

// The standard box, parentless so that it stands in the middle of the screen, modal for the
// whole application, titled with the application's title.
void TForm1::N2Click()
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    contactsMessage(builtInContacts()), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm1::N3Click()
{
    if (!m_about)
        return;
    // A dialog of this window, for compositors that stack or place it by its parent (Wayland).
    m_about->winId();
    m_about->windowHandle()->setTransientParent(windowHandle());
    m_about->exec();
}
