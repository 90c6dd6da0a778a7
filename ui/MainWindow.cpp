// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "AboutWindow.h"
#include "FixedWindow.h"
#include "HelpTexts.h"
#include "ui_MainWindow.h"

#include <QAccessible>
#include <QLayout>
#include <QMessageBox>
#include <QWindow>

namespace {
constexpr QPoint kDesignedPosition(198, 137);

// The standard box, with no parent widget so that Qt centres it on the screen, yet a dialog of the
// window it blocks for the window system (a transient window), which keeps it above that window
// and gives it the keys. The transient parent is set once Qt has placed the box, before the
// window system is asked to show it.
class TransientMessageBox : public QMessageBox {
public:
    TransientMessageBox(QWidget* blocked, const QString& title, const QString& text)
        : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok), m_blocked(blocked)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (m_blocked)
            windowHandle()->setTransientParent(m_blocked->window()->windowHandle());
    }

private:
    QPointer<QWidget> m_blocked;
};
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()),
      m_indexSource(std::make_unique<names::ClockSeededSource>())
{
    ui->setupUi(this);
    // The two prompts take the width of their text in whatever face stands in for theirs.
    ui->rollPrompt->adjustSize();
    ui->namePrompt->adjustSize();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The window takes its final size (the real menu bar's height) before it is placed, so that
    // the designed position is that of its frame: a resize after creation would place it by its
    // client area instead.
    layout()->activate();
    setUpFixedWindow(this, Qt::Window, kDesignedPosition);
}

MainWindow::~MainWindow() = default;

void MainWindow::setIndexSource(std::unique_ptr<names::IndexSource> source)
{
    m_indexSource = std::move(source);
}

void MainWindow::showPressedDie()
{
    ui->pressedDie->show();
}

void MainWindow::rollName()
{
    const auto gender = ui->maleButton->isChecked() ? names::Gender::Male : names::Gender::Female;
    const QString name = QString::fromStdString(names::rollName(gender, *m_indexSource));
    ui->nameDisplay->setText(name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader speaks changes of the focused control only, and the name box never takes
    // the focus: the new name is announced, so that it is heard as it appears.
    QAccessibleAnnouncementEvent announcement(ui->nameDisplay, name);
    QAccessible::updateAccessibility(&announcement);
#endif
}

void MainWindow::hidePressedDie()
{
    ui->pressedDie->hide();
}

// The Help windows are modal for the whole application but shown without a nested event loop:
// the handler returns at once, so that a screen reader that chose the item gets its answer while
// the window is open, and nothing else waits on the window either.

// The standard box in the middle of the screen, titled with the application's title; made for
// each showing and gone when closed.
void MainWindow::showContacts()
{
    auto* box = new TransientMessageBox(this, QCoreApplication::applicationName(),
                                        contactsMessage(builtInContacts()));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    declineFillingTheScreen(box); // it has a fixed size too
    box->show();
}

void MainWindow::showAbout()
{
    if (m_about)
        m_about->show(); // modal as AboutWindow.ui describes it
}

// F10 opens the menu, as on Windows, and where Alt does not reach the window: in a web browser
// Alt belongs to the browser.
void MainWindow::openHelpMenu()
{
    ui->mainMenu->setActiveAction(ui->helpMenu->menuAction());
}

// While a Help window is open this window takes no request, whichever way it comes. Its controls
// are unavailable for that time: the state that every way in honours. Qt gives a disabled control
// no mouse or key input and refuses the actions a screen reader asks of it (press, toggle, show
// menu): AT-SPI's on Linux, and UI Automation's on Windows, whose invoke, toggle, select and
// expand patterns call the same QAccessibleActionInterface::doAction. The controls draw themselves
// as ever meanwhile (GroupRadioButton, SteadyMenuBar), so the window looks no different.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        setControlsAvailable(false);
    else if (event->type() == QEvent::WindowUnblocked)
        setControlsAvailable(true);
    return QMainWindow::event(event);
}

void MainWindow::setControlsAvailable(bool available)
{
    // A control that becomes unavailable passes the focus on; it comes back where it was.
    if (!available)
        m_focusBeforeHelp = focusWidget();
    const std::initializer_list<QWidget*> controls{ui->maleButton, ui->femaleButton, ui->die};
    for (QWidget* control : controls)
        control->setEnabled(available);
    for (QAction* action :
         {ui->helpMenu->menuAction(), ui->contactsAction, ui->aboutAction, ui->openMenuAction})
        action->setEnabled(available);
    if (available && m_focusBeforeHelp)
        m_focusBeforeHelp->setFocus();
}
