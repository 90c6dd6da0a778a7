// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include "FixedWindow.h"
#include "HelpTexts.h"
#include "ui_Unit3.h"

namespace {
constexpr QPoint kDesignedPosition(264, 152);
}

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    setUpFixedWindow(this, Qt::Dialog, kDesignedPosition);
}

// The credits are laid out by their runs of spaces: wrapped here, in the label's own font and
// width, so that a run broken at a line's end indents the next line. That waits for the first
// showing, when the style has settled the font; start-up does not pay for it.
void TForm3::showEvent(QShowEvent* event)
{
    if (!m_creditsLaidOut) {
        m_creditsLaidOut = true;
        const QFontMetrics metrics = ui->Label1->fontMetrics();
        ui->Label1->setText(layOutKeepingIndents(
            ui->Label1->text(), ui->Label1->contentsRect().width(),
            [&metrics](QStringView line) { return metrics.horizontalAdvance(line.toString()); }));
    }
    QDialog::showEvent(event);
}

TForm3::~TForm3() = default;
