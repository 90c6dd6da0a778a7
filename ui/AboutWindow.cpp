// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutWindow.h"

#include "FixedWindow.h"
#include "HelpTexts.h"
#include "ui_AboutWindow.h"

namespace {
constexpr QPoint kDesignedPosition(264, 152);
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::AboutWindow>())
{
    ui->setupUi(this);
    setUpFixedWindow(this, Qt::Dialog, kDesignedPosition);
}

// The credits are laid out by their runs of spaces: wrapped here, in the label's own font and
// width, so that a run broken at a line's end indents the next line. That waits for the first
// showing, when the style has settled the font; start-up does not pay for it.
void AboutWindow::showEvent(QShowEvent* event)
{
    if (!m_creditsLaidOut) {
        m_creditsLaidOut = true;
        const QFontMetrics metrics = ui->credits->fontMetrics();
        ui->credits->setText(layOutKeepingIndents(
            ui->credits->text(), ui->credits->contentsRect().width(),
            [&metrics](QStringView line) { return metrics.horizontalAdvance(line.toString()); }));
    }
    QDialog::showEvent(event);
}

AboutWindow::~AboutWindow() = default;
