// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutWindow.h"
#include "Art.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "ScriptedMainWindow.h"
#include "Startup.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <tuple>

namespace {

// The window background that has to show through left-out pixels. The tests compare for exact
// equality, so the style sheets that build a bare ground below use the same 192, 192, 192.
const QColor kSilver(192, 192, 192);
// The middle of kDieRect: 32 + 50 = 82 and 80 + 50 = 130. send() turns client coordinates into
// window coordinates, so the menu bar's height is not included here.
const QPoint kDieCentre(82, 130);  // client coordinates
// Clear of the die, whose last pixel is (131, 179), below the name box, which ends at y 152, and
// above the bottom strips, which begin at y 188.
const QPoint kOffTheDie(250, 180); // plain window background
// Shared by "die" and "pressedDie", which lie exactly on top of each other. It covers x 32 to 131
// and y 80 to 179.
const QRect kDieRect(32, 80, 100, 100);
const QRect kNameRect(152, 104, 201, 49);

// The colours the pictures were drawn to leave out: the dice stand on pure red, the corner
// pieces on white.
const QRgb kDieGround = qRgb(255, 0, 0);
// Alpha is 255, as it is for each pixel read from a Format_RGB32 image, so a plain == on the whole
// QRgb value is enough to recognise the ground.
const QRgb kCornerGround = qRgb(255, 255, 255);

// The picture as a transparent control shows it on the window's silver, given the colour it
// stands on.
QImage composedOnSilver(const char* drawing, QRgb key)
{
    // Scale 1 gives the picture at its design size. Converting to RGB32 gives it the same format
    // as clientPixels(), so the two can be compared image against image.
    QImage picture = art::drawingNamed(QString::fromLatin1(drawing))
                         ->draw(1)
                         .convertToFormat(QImage::Format_RGB32);
    // Only exact matches are replaced. A pixel that is merely close to the key keeps its own
    // colour, which is also what transparentPictureLeavesOutItsBottomLeftColour() demands of the
    // control.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == key)
                picture.setPixel(x, y, kSilver.rgb());
    return picture;
}

// The frame's pictures, in the order the window creates them (later ones stack above).
const char* const kFramePieces[] = {
    "bottomRightCorner", "topRightCorner", "bottomLeftCorner", "topLeftCorner", "bottomBorder1",
    "bottomBorder2",     "topBorder1",     "topBorder2",       "topBorder3",    "topBorder4",
    "topBorder5",        "bottomBorder3",  "bottomBorder4",    "bottomBorder5", "leftBorder1",
    "leftBorder2",       "rightBorder1",   "rightBorder2",
};

// A test writes its mouse input as a list of these, and send() plays them one at a time.
// DoubleClick is a whole double click in one step, with its presses and releases.
enum class Step { Press, Release, Move, DoubleClick, Leave, Enter };
// The point is in client coordinates. The button is read only for Press, Release and DoubleClick;
// the other steps have to fill it in but send() ignores it, and Leave ignores the point as well.
struct MouseStep {
    Step step;
    Qt::MouseButton button;
    QPoint where;
};

} // namespace

// Lets a list of steps be a test data column, for addColumn and QFETCH in mouseDelivery. The macro
// has to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(QList<MouseStep>)

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> mainWindow;
    // Set anew by init() for each test. Tests queue the two numbers of a roll here before causing
    // it, then read rolls() and log() to see what was drawn. This class never deletes it.
    ScriptedSource* source = nullptr;

    // Looks a control up by object name at any depth, so the radio buttons inside the group box
    // are found too. A control of another type than T counts as not found.
    template <typename T = QWidget> T* child(const char* name)
    {
        auto* found = mainWindow->findChild<T*>(QLatin1String(name));
        // qFatal ends the whole run, so callers may use the result without a null check. The price
        // is that one renamed control stops the remaining tests as well.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QWidget* client() { return mainWindow->centralWidget(); }
    // Renders the client area with its child controls into an image, independent of what other
    // windows cover on the screen. The fixed format makes two calls comparable and gives each
    // pixel an alpha of 255.
    QImage clientPixels()
    {
        return client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Events go to the native window, whose origin is above the menu bar, so a client point has to
    // be moved down by the height of that bar.
    QPoint inWindow(QPoint clientPoint) { return client()->mapTo(mainWindow.get(), clientPoint); }

    // Sends the step to the native window and not to a control, so Qt itself decides who receives
    // it. That matters for a drag: the control that took the press goes on getting moves and the
    // release, even off its own area.
    void send(const MouseStep& s)
    {
        // Exists once the window has been shown, which init() sees to before a test body runs.
        QWindow* window = mainWindow->windowHandle();
        const QPoint at = inWindow(s.where);
        switch (s.step) {
        case Step::Press:
            QTest::mousePress(window, s.button, {}, at);
            break;
        case Step::Release:
            QTest::mouseRelease(window, s.button, {}, at);
            break;
        case Step::Move:
            QTest::mouseMove(window, at);
            break;
        case Step::DoubleClick:
            QTest::mouseDClick(window, s.button, {}, at);
            break;
        // The pointer leaving the window and entering it again, as the window system tells it.
        case Step::Leave:
            // Synchronous delivery has the event handled before the call returns, so the next step
            // of a sequence already meets its effect.
            QWindowSystemInterface::handleLeaveEvent<QWindowSystemInterface::SynchronousDelivery>(
                window);
            break;
        case Step::Enter:
            QWindowSystemInterface::handleEnterEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, at, window->mapToGlobal(at));
            break;
        }
        QCoreApplication::sendPostedEvents(); // whatever the event left for the loop to do
    }
    // One full roll by mouse. Queue the two numbers on the source before calling this. The comma
    // operator keeps the press ahead of the release.
    void clickDie()
    {
        send({Step::Press, Qt::LeftButton, kDieCentre}),
            send({Step::Release, Qt::LeftButton, kDieCentre});
    }

private slots:
    // Runs once, before init() builds the first window, so the font substitutes are in place when
    // controls pick their fonts and labels measure their text.
    void initTestCase()
    {
        failOnAnyWarning();
        installFontSubstitutes();
    }

    // Runs before each test function and again before each data row. So each row begins with a new
    // window: male checked, no name shown, no rolls counted.
    void init()
    {
        failOnAnyWarning();
        mainWindow = showScriptedMainWindow(source);
        // Mouse steps and native window events need a window that is really on the screen. If this
        // fails, the test body is not run.
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    }

    // Runs after failed tests too. Without it the assignment in init() would build the next window
    // while the old one was still alive, since the right-hand side is evaluated before the old
    // window is released.
    void cleanup() { mainWindow.reset(); }

    // One row for each control that is not part of the frame. Geometry is relative to the parent,
    // so the male button at (8, 13) in a group at (32, 25) sits at (40, 38) in the client area.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");
        // An empty family makes controls() skip the font and colour checks, as the two die
        // pictures need.
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");

        const QColor navy(0, 0, 128), purple(128, 0, 128), red(255, 0, 0);
        // The name box is expected to follow the palette and not a fixed colour, so the expected
        // value is taken from the running application.
        const QColor windowText = QApplication::palette().color(QPalette::WindowText);
        // Streams the values in the order of the addColumn calls above, which must match in number
        // and type. The control's name serves as the row's tag too.
        auto row = [](const char* name, const char* cls, const char* parent, QRect r,
                      const char* family, int px, bool bold, QColor colour, const QString& text,
                      bool visible) {
            QTest::newRow(name) << name << cls << parent << r << family << px << bold << colour
                                << text << visible;
        };
        // A width of -1 marks a label that sizes itself to its text.
        row("clientArea", "QWidget", "MainWindow", {0, 0, 385, 209}, "MS Sans Serif", 11, false,
            red, "", true);
        row("rollPrompt", "QLabel", "clientArea", {40, 64, -1, -1}, "Arial", 12, true, navy,
            "бросьте кубик...", true);
        row("die", "PictureBox", "clientArea", kDieRect, "", 0, false, {}, "", true);
        row("namePrompt", "QLabel", "clientArea", {168, 64, -1, -1}, "Arial", 12, true, navy,
            "...и получите имя", true);
        row("nameDisplay", "NameBox", "clientArea", kNameRect, "Times New Roman", 37, true,
            windowText, "", true);
        // Same rectangle as the die but hidden: it appears only while the die is held down.
        row("pressedDie", "PictureBox", "clientArea", kDieRect, "", 0, false, {}, "", false);
        row("genderBox", "QGroupBox", "clientArea", {32, 25, 169, 35}, "MS Sans Serif", 11, false,
            red, "", true);
        row("maleButton", "GroupRadioButton", "genderBox", {8, 13, 73, 17}, "Arial", 13, true,
            purple, "мужское", true);
        row("femaleButton", "GroupRadioButton", "genderBox", {88, 13, 73, 17}, "Arial", 13, true,
            purple, "женское", true);
    }
    // Checks one control against its row. Which checks run depends on the data: a negative width
    // selects the self-sizing rule, and the text is compared only for types that have one.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QFETCH(bool, visible);

        QWidget* w = child(qPrintable(name));
        // findChild() accepts subclasses, so the exact class is compared by its meta-object name.
        // The name box, for example, is found as a QLabel elsewhere but must be a NameBox here.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        QCOMPARE(w->parentWidget()->objectName(), parentName);
        // isVisible() is true only when all the parents are shown as well, so this relies on
        // init() having shown the window.
        QCOMPARE(w->isVisible(), visible);
        if (geometry.width() < 0) {
            // Exactly the room its text needs in the face it is drawn in: never cut, no more.
            QCOMPARE(w->pos(), geometry.topLeft());
            const QFontMetrics metrics(w->font());
            // The lower bound keeps the text from being cut; the upper one allows at most 3 spare
            // pixels. A text 90 pixels wide may have a label from 90 to 93 wide.
            QCOMPARE_GE(w->width(), metrics.horizontalAdvance(text));
            QCOMPARE_LE(w->width(), metrics.horizontalAdvance(text) + 3);
            QCOMPARE(w->height(), metrics.height());
        } else if (w == client()) { // the client area starts below the menu bar
            // The table gives the client area as starting at (0, 0). With a menu bar 22 pixels
            // high the expected rectangle becomes (0, 22, 385, 209).
            QCOMPARE(w->geometry(), geometry.translated(0, mainWindow->menuBar()->height()));
        } else {
            QCOMPARE(w->geometry(), geometry);
        }
        if (!family.isEmpty()) {
            QCOMPARE(w->font().family(), family);
            QCOMPARE(w->font().pixelSize(), pixelSize);
            QCOMPARE(w->font().bold(), bold);
            // Asks the widget which palette role it draws its text with, so that one check serves
            // labels, buttons and the group box.
            QCOMPARE(w->palette().color(w->foregroundRole()), colour);
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), text);
            // Plain text keeps Qt from guessing at markup, so whatever the label is given appears
            // character for character.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            QCOMPARE(button->text(), text);
        if (auto* group = qobject_cast<QGroupBox*>(w))
            QCOMPARE(group->title(), text);
    }

    // Qt paints sibling widgets in the order of children(), and raise() or lower() changes that
    // order. Comparing the list therefore fixes which control covers which, on the screen and for
    // mouse clicks.
    void creationOrderIsStackingOrder()
    {
        QStringList order;
        for (QObject* o : client()->children())
            if (o->isWidgetType())
                order << o->objectName();
        // "pressedDie" has to come after "die", or showing it would leave it hidden behind the
        // raised picture.
        QStringList expected{"rollPrompt", "die", "namePrompt", "nameDisplay", "pressedDie"};
        for (const char* piece : kFramePieces)
            expected << piece;
        // The radio buttons are absent because children() lists direct children only, and they
        // belong to the group box.
        expected << "genderBox";
        QCOMPARE(order, expected);
    }

    void startState()
    {
        QVERIFY(child<QRadioButton>("maleButton")->isChecked());
        QVERIFY(!child<QRadioButton>("femaleButton")->isChecked());
        QVERIFY(child<QLabel>("nameDisplay")->text().isEmpty());
        QVERIFY(!child("pressedDie")->isVisible());
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Тумбарис"));
        // For a top-level window pos() includes the window frame, unlike geometry(), so this is
        // the corner of the frame and not of the client area.
        QCOMPARE(mainWindow->pos(), QPoint(198, 137));
    }

    void windowIsFixedWithOnlyACloseButton()
    {
        const Qt::WindowFlags flags = mainWindow->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what fix the window's size. The larger resize()
        // below must therefore change nothing.
        QCOMPARE(mainWindow->minimumSize(), mainWindow->maximumSize());
        QCOMPARE(client()->size(), QSize(385, 209));
        const QSize before = mainWindow->size();
        mainWindow->resize(before + QSize(200, 100));
        QCOMPARE(mainWindow->size(), before);
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
        // hence the - 1.
        QCOMPARE(client()->geometry().bottom(),
                 mainWindow->height() - 1); // the client area fills the rest
    }

    // A desktop may maximise or fill the screen with any window (a taskbar, a key binding, a
    // script); these windows ask to leave that state at once and stay as designed. Minimising is
    // the desktop's own business.
    void windowsDeclineMaximisingAndFullScreen_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<Qt::WindowState>("state");
        // The state the window must end up in: normal after maximising or full screen, but still
        // minimised after minimising.
        QTest::addColumn<Qt::WindowState>("kept");
        QTest::newRow("main, maximised") << "main" << Qt::WindowMaximized << Qt::WindowNoState;
        QTest::newRow("main, full screen") << "main" << Qt::WindowFullScreen << Qt::WindowNoState;
        QTest::newRow("main, minimised") << "main" << Qt::WindowMinimized << Qt::WindowMinimized;
        // A compositor that goes on suggesting the maximised size once the state is left.
        QTest::newRow("main, a larger size alone")
            << "main" << Qt::WindowNoState << Qt::WindowNoState;
        QTest::newRow("About, maximised") << "about" << Qt::WindowMaximized << Qt::WindowNoState;
        QTest::newRow("About, full screen") << "about" << Qt::WindowFullScreen << Qt::WindowNoState;
        QTest::newRow("contacts, maximised")
            << "contacts" << Qt::WindowMaximized << Qt::WindowNoState;
        QTest::newRow("contacts, full screen")
            << "contacts" << Qt::WindowFullScreen << Qt::WindowNoState;
    }
    // Opens the window the row names, reports a new size and state to it as the window system
    // would, then waits for the window to settle and compares state and geometry with those it had
    // before.
    void windowsDeclineMaximisingAndFullScreen()
    {
        QFETCH(QString, which);
        QFETCH(Qt::WindowState, state);
        QFETCH(Qt::WindowState, kept);
        // Built for each row but shown only for "about". Being a local with the main window as
        // parent, it is destroyed before cleanup() deletes that parent, so it is not deleted
        // twice.
        AboutWindow aboutWindow(mainWindow.get());
        QWidget* window = mainWindow.get();
        if (which == QLatin1String("about")) {
            aboutWindow.show();
            window = &aboutWindow;
        } else if (which == QLatin1String("contacts")) {
            // The action has to return with its window still open; if it ran an event loop of its
            // own, the test would stop here. The open window is then picked up as the active modal
            // one.
            mainWindow->findChild<QAction*>(QStringLiteral("contactsAction"))->trigger();
            window = QApplication::activeModalWidget();
            QVERIFY(window);
        }
        // Closes the help window on every way out, including a failed QVERIFY that returns early.
        // A modal window left open would keep input from the main window.
        const auto closeHelp = qScopeGuard([&] {
            if (window != mainWindow.get())
                window->close();
        });
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Taken before any event is sent, so the final comparison is against the window's own
        // layout.
        const QRect designed = window->geometry();
        // As a window system reports it: the new size first, then the state.
        QWindow* handle = window->windowHandle();
        using Delivery = QWindowSystemInterface::SynchronousDelivery;
        // Maximised and full-screen windows are given the whole screen. In the size-only row the
        // rectangle is moved back to the window's own corner, so just its size differs.
        QRect given = handle->screen()->geometry();
        if (state == Qt::WindowNoState)
            given.moveTopLeft(handle->geometry().topLeft()); // a size alone
        // Minimising comes without a new size, and the geometry is expected to stay as it was.
        if (state != Qt::WindowMinimized)
            QWindowSystemInterface::handleGeometryChange<Delivery>(handle, given);
        QWindowSystemInterface::handleWindowStateChanged<Delivery>(handle, state);
        // Waited for, then compared, so that a failure shows what came instead.
        std::ignore = QTest::qWaitFor([&] { return window->windowState() == kept; });
        QCOMPARE(window->windowState(), kept);
        // The widget and its native window each keep a state, and both must agree; otherwise the
        // widget could look normal while the window system still held it maximised.
        QCOMPARE(window->windowHandle()->windowState(), kept);
        // The state may be right before the size has been put back, so the geometry gets a wait of
        // its own.
        if (kept == Qt::WindowNoState)
            std::ignore = QTest::qWaitFor([&] { return window->geometry() == designed; });
        QCOMPARE(window->geometry(), designed);
    }

    void menuHasHelpWithTwoPlainItems()
    {
        QMenuBar* bar = mainWindow->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("mainMenu"));
        // Exactly one entry, so first() below is the help menu and there is no other menu to
        // check.
        QCOMPARE(bar->actions().size(), 1);
        QMenu* help = bar->actions().first()->menu();
        QVERIFY(help);
        QCOMPARE(help->objectName(), QStringLiteral("helpMenu"));
        QCOMPARE(help->title(), QStringLiteral("Справка"));
        const QList<QAction*> items = help->actions();
        QCOMPARE(items.size(), 2);
        const QStringList names{"contactsAction", "aboutAction"},
            texts{"Контакты", "Про программу"};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(items[i]->text(), texts[i]);
            QVERIFY(items[i]->shortcut().isEmpty());
            QVERIFY(!items[i]->isCheckable() && !items[i]->isSeparator());
        }
        // In a Qt menu text an ampersand marks the next letter as an Alt shortcut, and no title or
        // item is to have one.
        for (const QString& t : texts + QStringList{help->title()})
            QVERIFY(!t.contains(QLatin1Char('&')));
    }

    // Clicks female and then male, so the window ends in the state it started in. Any pixel that
    // differs outside the group is then an unwanted side effect.
    void radioButtonsAreExclusiveAndChangeNothingElse()
    {
        auto* male = child<QRadioButton>("maleButton");
        auto* female = child<QRadioButton>("femaleButton");
        // The group is a direct child of the client area, so its geometry can be used as it is to
        // address pixels of the client image.
        const QRect group = child("genderBox")->geometry();
        QImage before = clientPixels();

        QTest::mouseClick(female, Qt::LeftButton);
        QVERIFY(female->isChecked() && !male->isChecked());
        QTest::mouseClick(male, Qt::LeftButton);
        QVERIFY(male->isChecked() && !female->isChecked());

        QImage after = clientPixels();
        // Works on pointers so that both images are changed, not copies. The loops include
        // bottom() and right(), which are the last row and column inside the group: 25 + 35 - 1 =
        // 59 for the bottom.
        for (QImage* image : {&before, &after}) { // blank out the group, which may show focus
            for (int y = group.top(); y <= group.bottom(); ++y)
                for (int x = group.left(); x <= group.right(); ++x)
                    image->setPixel(x, y, 0);
        }
        QCOMPARE(after, before);
        QCOMPARE(source->rolls(), 0);
    }

    void tabReachesTheGroupOnlyAtItsCheckedButton_data()
    {
        QTest::addColumn<bool>("femaleChecked");
        QTest::newRow("male checked") << false;
        QTest::newRow("female checked") << true;
    }
    void tabReachesTheGroupOnlyAtItsCheckedButton()
    {
        QFETCH(bool, femaleChecked);
        auto* male = child<QRadioButton>("maleButton");
        auto* female = child<QRadioButton>("femaleButton");
        (femaleChecked ? female : male)->setChecked(true);
        QWidget* expected = femaleChecked ? female : male;
        // Keyboard focus is only given out in the active window, so the test has to wait until
        // this one is active.
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        // Tab and Backtab must both come back to the checked button, whichever it is. If the
        // unchecked button, the die or the name box were a tab stop, one of the two keys would
        // land there.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(mainWindow.get(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
            QTest::keyClick(mainWindow.get(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }

    // Listed in the same order as kFramePieces. The corners reach the client area's edges exactly:
    // 344 + 41 = 385 across and 168 + 41 = 209 down.
    void framePictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("transparent");
        const struct {
            const char* name;
            int x, y, w, h;
            const char* picture;
        } rows[] = {
            {"bottomRightCorner", 344, 168, 41, 41, "corner-bottom-right"},
            {"topRightCorner", 344, 0, 41, 41, "corner-top-right"},
            {"bottomLeftCorner", 0, 168, 41, 41, "corner-bottom-left"},
            {"topLeftCorner", 0, 0, 41, 41, "corner-top-left"},
            {"bottomBorder1", 40, 188, 73, 17, "frame-bottom"},
            {"bottomBorder2", 104, 188, 65, 17, "frame-bottom"},
            {"topBorder1", 40, 8, 65, 17, "frame-top"},
            {"topBorder2", 104, 8, 65, 17, "frame-top"},
            {"topBorder3", 168, 8, 65, 17, "frame-top"},
            {"topBorder4", 232, 8, 65, 17, "frame-top"},
            {"topBorder5", 280, 8, 65, 17, "frame-top"},
            {"bottomBorder3", 168, 188, 65, 17, "frame-bottom"},
            {"bottomBorder4", 232, 188, 65, 17, "frame-bottom"},
            {"bottomBorder5", 280, 188, 65, 17, "frame-bottom"},
            {"leftBorder1", 8, 40, 17, 65, "frame-left"},
            {"leftBorder2", 8, 104, 17, 65, "frame-left"},
            {"rightBorder1", 364, 40, 17, 65, "frame-right"},
            {"rightBorder2", 364, 104, 17, 65, "frame-right"},
        };
        // Transparency follows from the picture's name: "corner-top-left" gives true and
        // "frame-top" gives false, so the strips must be opaque.
        for (const auto& r : rows)
            QTest::addRow("%s", r.name)
                << QString::fromLatin1(r.name) << QRect(r.x, r.y, r.w, r.h)
                << QString::fromLatin1(r.picture) << QByteArray(r.picture).startsWith("corner");
    }
    // Checks the control's settings and picture first, then what the window really shows at each
    // of its pixels.
    void framePictures()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, picture);
        QFETCH(bool, transparent);
        auto* box = child<PictureBox>(qPrintable(name));
        QCOMPARE(box->geometry(), geometry);
        QCOMPARE(box->isTransparent(), transparent);
        QCOMPARE(box->drawing(), picture);
        // The drawing at 100 % (tst_art holds it to its reference picture).
        const QImage expected =
            art::drawingNamed(picture)->draw(1).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(box->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);
        // The strips are smaller than their controls, 64 by 14 in 65 by 17, while the corners are
        // larger, 42 by 42 in 41 by 41, and lose their last row and column.
        const QSize strip = geometry.width() > geometry.height() ? QSize(64, 14) : QSize(14, 64);
        QCOMPARE(expected.size(), transparent ? QSize(42, 42) : strip);

        // Unscaled from the top-left corner; the key shows the window. Checked wherever this
        // control is the topmost one.
        const QImage shown = clientPixels();
        const QRgb key = kCornerGround;
        int checked = 0;
        // The smaller of the two sizes is the part that can be painted: 41 rows for a corner,
        // where the control ends first, and 14 for a horizontal strip, where the picture does.
        for (int y = 0; y < std::min(geometry.height(), expected.height()); ++y) {
            for (int x = 0; x < std::min(geometry.width(), expected.width()); ++x) {
                const QPoint at = geometry.topLeft() + QPoint(x, y);
                // Another control covers this pixel, so its colour says nothing about this one.
                // For "topBorder4" that is the part from x 280 on, where "topBorder5" lies over
                // it.
                if (client()->childAt(at) != box)
                    continue;
                const QRgb p = expected.pixel(x, y);
                // White counts as left out only in the transparent corners; in an opaque strip a
                // white pixel has to appear as white.
                const QColor want = transparent && p == key ? kSilver : QColor(p);
                QCOMPARE(QColor(shown.pixel(at)), want);
                ++checked;
            }
        }
        // Without a minimum the test would pass for a control that is covered completely, having
        // compared nothing.
        QCOMPARE_GT(checked, 100);
    }

    // The colour of the bottom-left pixel is left out, wherever else it occurs, and only it: a
    // fixture whose result is known by construction.
    void transparentPictureLeavesOutItsBottomLeftColour()
    {
        // The key is blue here, unlike the red and white grounds of the program's pictures, so a
        // fixed key colour would fail. The third colour is one step from it and must survive,
        // which rules out matching by similarity.
        const QRgb b = qRgb(0, 0, 255), r = qRgb(255, 0, 0), n = qRgb(0, 0, 254);
        // The last row's first entry is the bottom-left pixel and so sets the key. The same colour
        // is repeated in the other rows to show that it is left out there too.
        const QRgb rows[3][4] = {{r, b, r, n}, {b, r, b, r}, {b, n, r, b}};
        QImage fixture(4, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                fixture.setPixel(x, y, rows[y][x]);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("keyed.png"));
        // PNG stores the pixels without loss; a lossy format could shift the colours and spoil the
        // exact comparison.
        QVERIFY(fixture.save(file));
        QWidget ground;
        ground.setStyleSheet(QStringLiteral("background: rgb(192, 192, 192)"));
        ground.resize(10, 10);
        PictureBox box(&ground);
        box.setGeometry(0, 0, 4, 3);
        box.setSource(file);
        box.setTransparent(true);
        const QImage shown = ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb s = kSilver.rgb();
        // The same pattern as above with each key pixel turned silver and the near-blue ones
        // untouched.
        const QRgb want[3][4] = {{r, s, r, n}, {s, r, s, r}, {s, n, r, s}};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(QColor(shown.pixel(x, y)), QColor(want[y][x]));
    }

    // Boxes showing one source share its decoded picture: keying it for a transparent box must not
    // cut the key out of an opaque box painted after it. The fixture has an alpha channel, as a
    // picture that is decoded for drawing as it is.
    void boxesSharingAPictureKeyOnlyTheirOwnCopy()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("shared.png"));
        QImage fixture(4, 3, QImage::Format_ARGB32);
        fixture.fill(QColor(Qt::blue));
        // The bottom-left pixel, which decides the key: white is left out by the transparent box,
        // and the blue remains.
        fixture.setPixel(0, 2, kCornerGround);
        QVERIFY(fixture.save(file));
        QWidget ground;
        ground.setStyleSheet(QStringLiteral("background: rgb(192, 192, 192)"));
        ground.resize(8, 3);
        // Siblings are painted in the order they were created, so the keyed box comes first and
        // any damage it did to shared pixels would show in the opaque one.
        PictureBox keyed(&ground), opaque(&ground);
        for (PictureBox* box : {&keyed, &opaque})
            box->setSource(file);
        keyed.setGeometry(0, 0, 4, 3);
        keyed.setTransparent(true);
        // Placed to the right of the keyed box, so its bottom-left picture pixel (0, 2) is found
        // at (4, 2) of the grabbed image.
        opaque.setGeometry(4, 0, 4, 3);
        const QImage shown = ground.grab().toImage();
        QCOMPARE(QColor(shown.pixel(0, 2)), kSilver);
        QCOMPARE(QColor(shown.pixel(4, 2)), QColor(kCornerGround));
        QCOMPARE(QColor(shown.pixel(5, 2)), QColor(Qt::blue));
    }

    // Uses the corner pieces' proportions, a picture of 42 by 42 in a control of 41 by 41. A solid
    // colour makes any spill onto the silver ground visible.
    void pictureIsClippedToItsControl()
    {
        QWidget ground;
        ground.setStyleSheet(QStringLiteral("background: rgb(192, 192, 192)"));
        ground.resize(60, 60);
        QImage solid(42, 42, QImage::Format_RGB32);
        solid.fill(Qt::blue);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("solid.png"));
        QVERIFY(solid.save(file));
        PictureBox box(&ground);
        box.setGeometry(0, 0, 41, 41);
        box.setSource(file);
        const QImage shown = ground.grab().toImage();
        // The last pixel inside the control, which shows that the picture was painted unscaled
        // right up to the edge.
        QCOMPARE(QColor(shown.pixel(40, 40)), QColor(Qt::blue));
        for (int i = 0; i <= 41; ++i) {
            QCOMPARE(QColor(shown.pixel(41, i)), kSilver); // the picture's last column
            QCOMPARE(QColor(shown.pixel(i, 41)), kSilver); // and last row
        }
    }

    void laterStripsLieOverEarlierOnes()
    {
        // "topBorder4" covers x 232 to 296 and "topBorder5" starts at 280, so these are the 17
        // columns both occupy. The bottom strips share the same columns.
        for (int x = 280; x <= 296; ++x) {
            QCOMPARE(client()->childAt(x, 12)->objectName(), QStringLiteral("topBorder5"));
            QCOMPARE(client()->childAt(x, 192)->objectName(), QStringLiteral("bottomBorder5"));
        }
        // "bottomBorder1" is 73 wide and reaches x 112, but its picture is 64 wide and ends at
        // 103. "bottomBorder2" begins at 104 and must win there.
        QCOMPARE(client()->childAt(105, 190)->objectName(),
                 QStringLiteral("bottomBorder2")); // over bottomBorder1's spare width
    }

    // Compares painted pixels and not control rectangles, since the rectangles do overlap:
    // "topLeftCorner" reaches (40, 40) and the gender group starts at (32, 25). Only the corner's
    // left-out pixels may lie there.
    void frameNeverCoversTheControls()
    {
        QList<QRect> drawn; // every pixel any frame picture paints, in client coordinates
        for (const char* piece : kFramePieces) {
            auto* box = child<PictureBox>(piece);
            const QImage picture = box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb key = kCornerGround;
            // Limited to the part of the picture that fits the control, as anything beyond it is
            // clipped and cannot cover a neighbour.
            for (int y = 0; y < std::min(box->height(), picture.height()); ++y)
                for (int x = 0; x < std::min(box->width(), picture.width()); ++x)
                    if (!box->isTransparent() || picture.pixel(x, y) != key)
                        drawn << QRect(box->pos() + QPoint(x, y), QSize(1, 1));
        }
        for (const char* name : {"die", "rollPrompt", "namePrompt", "nameDisplay", "genderBox"}) {
            const QRect control = child(name)->geometry();
            for (const QRect& pixel : drawn)
                QVERIFY2(!control.intersects(pixel), name);
        }
    }

    void clickingTheFrameDoesNothing_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* piece : kFramePieces)
            QTest::addRow("%s", piece) << QString::fromLatin1(piece);
    }
    // Nothing is queued on the source, because neither button nor a double click on the frame may
    // cause a roll or change a pixel.
    void clickingTheFrameDoesNothing()
    {
        QFETCH(QString, name);
        const QImage before = clientPixels();
        QWidget* box = child(qPrintable(name));
        // Frame pieces are direct children of the client area, so the centre is already in the
        // coordinates send() expects.
        const QPoint centre = box->geometry().center();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            send({Step::Press, button, centre});
            send({Step::Release, button, centre});
        }
        send({Step::DoubleClick, Qt::LeftButton, centre});
        QCOMPARE(source->rolls(), 0);
        QCOMPARE(clientPixels(), before);
    }

    // The name box is left out of this table because its accessible name changes with each roll;
    // screenReaderRollsWithThePressAction() checks it.
    void accessibility_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("die") << "die" << int(QAccessible::Button) << "Бросить кубик" << false;
        QTest::newRow("prompt 1") << "rollPrompt" << int(QAccessible::StaticText)
                                  << "бросьте кубик..." << false;
        QTest::newRow("prompt 2") << "namePrompt" << int(QAccessible::StaticText)
                                  << "...и получите имя" << false;
        QTest::newRow("gender") << "genderBox" << int(QAccessible::Grouping) << "Пол" << false;
        QTest::newRow("male") << "maleButton" << int(QAccessible::RadioButton) << "мужское"
                              << false;
        QTest::newRow("female") << "femaleButton" << int(QAccessible::RadioButton) << "женское"
                                << false;
        QTest::newRow("pressed die") << "pressedDie" << int(QAccessible::Graphic) << "" << true;
        // The frame pieces are visible on the screen but must report themselves as invisible, so
        // that a screen reader passes over pure decoration.
        for (const char* piece : kFramePieces)
            QTest::addRow("%s", piece)
                << QString::fromLatin1(piece) << int(QAccessible::Graphic) << "" << true;
    }
    void accessibility()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, accessibleName);
        QFETCH(bool, hidden);
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(child(qPrintable(name)));
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), accessibleName);
        // The flag is a one-bit field, which QCOMPARE cannot bind to directly, hence the
        // conversion to bool.
        QCOMPARE(bool(iface->state().invisible), hidden);
    }

    void screenReaderRollsWithThePressAction()
    {
        auto* name = child<QLabel>("nameDisplay");
        QAccessibleInterface* die = QAccessible::queryAccessibleInterface(child("die"));
        QVERIFY(die->actionInterface());
        QVERIFY(die->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // The two numbers of one roll, in the order they are drawn. With male checked, as it is at
        // the start, 1 and 2 give "Altonaun".
        source->queue(1, 2);
        die->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(source->rolls(), 1);
        QCOMPARE(name->text(), QStringLiteral("Altonaun"));
        // The action rolls as a click does, but must not leave the die looking held down.
        QVERIFY(!child("pressedDie")->isVisible());
        QAccessibleInterface* display = QAccessible::queryAccessibleInterface(name);
        QCOMPARE(display->text(QAccessible::Name), QStringLiteral("Altonaun"));
        QCOMPARE(display->text(QAccessible::Description), QStringLiteral("Имя персонажа"));
        // The die still takes no keyboard focus, and no key rolls.
        QCOMPARE(child("die")->focusPolicy(), Qt::NoFocus);
        // The usual activation keys are sent to the window, and the roll count below has to stay
        // at 1.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(mainWindow.get(), key);
        QCOMPARE(source->rolls(), 1);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The name box never has the focus, so a screen reader would not speak a new name by itself:
    // each roll announces it, from the name box, whichever way the roll came.
    void rollAnnouncesTheName()
    {
        // The handler is installed as a plain function pointer, so its lambda cannot capture and
        // needs a static to write to. Being static, the list has to be emptied before use.
        static QList<std::pair<QObject*, QString>> announced;
        announced.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            // The handler receives accessibility events of all kinds; the type has to be checked
            // before the cast, which is valid only for announcements.
            if (event->type() == QAccessible::Announcement)
                announced.append({event->object(),
                                  static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
        });
        QAccessible::setActive(true);
        // Takes the handler out and switches accessibility off again even if a comparison fails,
        // so later tests are not affected.
        const auto restore = qScopeGuard([] {
            QAccessible::setActive(false);
            QAccessible::installUpdateHandler(nullptr);
        });
        auto* name = child<QLabel>("nameDisplay");
        source->queue(0, 3);
        clickDie();
        source->queue(1, 2);
        // The second roll comes through the accessible press action and the first by mouse; both
        // must announce, each once and in order.
        QAccessible::queryAccessibleInterface(child("die"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        const QList<std::pair<QObject*, QString>> expected = {{name, QStringLiteral("Alakd")},
                                                              {name, QStringLiteral("Altonaun")}};
        QCOMPARE(announced, expected);
        // Choosing a gender announces nothing.
        QTest::mouseClick(child("femaleButton"), Qt::LeftButton);
        QCOMPARE(announced.size(), 2);
    }
#endif

    void nameCanBeCopiedWithoutChangingTheBox_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Where in the name box the double click lands, in the box's own coordinates.
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("rolled");
        // A double click anywhere on the name takes all of it, an apostrophe's either side too.
        QTest::newRow("plain") << 0 << 0 << 20 << QStringLiteral("Alakagh");
        // An ordinary word selection would stop at the apostrophe and take only one part of the
        // name. The x positions 100 and 12 try both sides of it in the same name.
        QTest::newRow("after an apostrophe") << 28 << 21 << 100 << QStringLiteral("G'eldeal");
        QTest::newRow("before an apostrophe") << 28 << 21 << 12 << QStringLiteral("G'eldeal");
        QTest::newRow("two apostrophes") << 28 << 46 << 150 << QStringLiteral("G'eldmur'ss");
    }

    void nameCanBeCopiedWithoutChangingTheBox()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, x);
        QFETCH(QString, rolled);
        auto* name = child<QLabel>("nameDisplay");
        source->queue(first, second);
        clickDie();
        QCOMPARE(name->text(), rolled);
        // Taken after the roll and before any selection, so the later comparison shows whether
        // selecting left a trace.
        const QImage before = clientPixels().copy(kNameRect);
        QTest::mouseDClick(name, Qt::LeftButton, {}, QPoint(x, 20));
        QVERIFY(name->hasSelectedText());
        QCOMPARE(name->selectedText(), rolled);
        // Goes to the name box directly, so copying is tested without relying on where the
        // keyboard focus is.
        QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), rolled);
        QCOMPARE(name->geometry(), kNameRect);
        // Only the selection highlight differs; with nothing selected the box looks as before.
        name->setSelection(0, 0);
        QCOMPARE(clientPixels().copy(kNameRect), before);
        QVERIFY(!(name->focusPolicy() & Qt::TabFocus)); // the gender group stays the only tab stop
    }

    // The name box's look, also at other screen scales, is in tst_scaling.
    void dieShowsTheWindowThroughItsRedGround()
    {
        QCOMPARE(clientPixels().copy(kDieRect), composedOnSilver("die", kDieGround));
    }

    void pressedDieCoversTheDieWhileHeld()
    {
        // The press and release below make a complete click and therefore a roll, so it needs its
        // two numbers.
        source->queue(0, 0);
        send({Step::Press, Qt::LeftButton, kDieCentre});
        QVERIFY(child("pressedDie")->isVisible());
        const QImage pressed = clientPixels().copy(kDieRect);
        QCOMPARE(pressed, composedOnSilver("die-pressed", kDieGround));
        send({Step::Release, Qt::LeftButton, kDieCentre});
        QVERIFY(!child("pressedDie")->isVisible());
        const QImage raised = clientPixels().copy(kDieRect);
        QCOMPARE(raised, composedOnSilver("die", kDieGround));
        // The raised die is lit at its top edge and shaded at its bottom edge; pressed, the other
        // way round.
        const auto topLighterThanBottom = [](const QImage& die) {
            // Column 50 is the middle, and rows 9 and 90 lie equally far from the top and bottom
            // edges. The margin of 60 grey levels demands a clear difference, not just a slightly
            // lighter row.
            return qGray(die.pixel(50, 9)) > qGray(die.pixel(50, 90)) + 60;
        };
        QVERIFY(topLighterThanBottom(raised));
        // Flipping top to bottom turns row y into 99 - y, so rows 9 and 90 change places exactly
        // and the same test proves the opposite lighting.
        QVERIFY(topLighterThanBottom(pressed.mirrored(false, true)));
    }

    void mouseDelivery_data()
    {
        QTest::addColumn<QList<MouseStep>>("steps");
        // The die's signals in the order they must be emitted, separated by spaces;
        // mouseDelivery() joins its log the same way.
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<int>("rolls");
        const auto L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
        // The edge point is the die's last pixel: 32 + 100 - 1 = 131 and 80 + 100 - 1 = 179. One
        // pixel further either way would miss it.
        const QPoint in = kDieCentre, out = kOffTheDie, edge(131, 179);
        using S = Step;
        QTest::newRow("left click inside")
            << QList<MouseStep>{{S::Press, L, in}, {S::Release, L, in}}
            << "pressed clicked released" << 1;
        QTest::newRow("left click on the last pixel")
            << QList<MouseStep>{{S::Press, L, edge}, {S::Release, L, edge}}
            << "pressed clicked released" << 1;
        // The press belongs to the die, so the release reaches it even from outside and lifts it,
        // but only a left release on the die counts as a click.
        QTest::newRow("press, move off, release outside")
            << QList<MouseStep>{{S::Press, L, in}, {S::Move, L, out}, {S::Release, L, out}}
            << "pressed released" << 0;
        QTest::newRow("press, move off and back, release inside")
            << QList<MouseStep>{{S::Press, L, in},
                                {S::Move, L, out},
                                {S::Move, L, in},
                                {S::Release, L, in}}
            << "pressed clicked released" << 1;
        // The second press of a double click shows the die held and lifts it again but gives no
        // click, so only one roll results.
        QTest::newRow("double-click rolls once")
            << QList<MouseStep>{{S::DoubleClick, L, in}}
            << "pressed clicked released pressed released" << 1;
        QTest::newRow("right press and release")
            << QList<MouseStep>{{S::Press, R, in}, {S::Release, R, in}} << "pressed released" << 0;
        QTest::newRow("middle press and release")
            << QList<MouseStep>{{S::Press, M, in}, {S::Release, M, in}} << "pressed released" << 0;
        QTest::newRow("right release outside still lifts the die")
            << QList<MouseStep>{{S::Press, R, in}, {S::Move, R, out}, {S::Release, R, out}}
            << "pressed released" << 0;
        QTest::newRow("right, then a left click still rolls")
            << QList<MouseStep>{{S::Press, R, in},
                                {S::Release, R, in},
                                {S::Press, L, in},
                                {S::Release, L, in}}
            << "pressed released pressed clicked released" << 1;
        // Every release that reaches the die lifts it, whatever else is still held.
        QTest::newRow("left held through a right click")
            << QList<MouseStep>{{S::Press, L, in},
                                {S::Press, R, in},
                                {S::Release, R, in},
                                {S::Release, L, in}}
            << "pressed pressed released clicked released" << 1;
        QTest::newRow("right held through a left click")
            << QList<MouseStep>{{S::Press, R, in},
                                {S::Press, L, in},
                                {S::Release, L, in},
                                {S::Release, R, in}}
            << "pressed pressed clicked released released" << 1;
        // The right release lifts the die first. The left release is also off the die, so it ends
        // the press without a click.
        QTest::newRow("left held, right pressed on the die and released off it")
            << QList<MouseStep>{{S::Press, L, in},
                                {S::Press, R, in},
                                {S::Move, R, out},
                                {S::Release, R, out},
                                {S::Release, L, out}}
            << "pressed pressed released released" << 0;
        // A window switcher took the pointer while the die was held, and gave it back with a
        // release that Xwayland made up for the button still held: no roll; the next click rolls.
        QTest::newRow("pointer taken and given back with a made-up release")
            << QList<MouseStep>{{S::Press, L, in},   {S::Leave, L, in}, {S::Enter, L, in},
                                {S::Release, L, in}, {S::Press, L, in}, {S::Release, L, in}}
            << "pressed released pressed clicked released" << 1;
        // Dragged off the window and back by hand, the pointer moves in between.
        QTest::newRow("press, drag out of the window and back, release inside")
            << QList<MouseStep>{{S::Press, L, in}, {S::Leave, L, in}, {S::Move, L, out},
                                {S::Enter, L, in}, {S::Move, L, in},  {S::Release, L, in}}
            << "pressed clicked released" << 1;
        QTest::newRow("press off the die is not the die's")
            << QList<MouseStep>{{S::Press, L, out}, {S::Move, L, in}, {S::Release, L, in}} << ""
            << 0;
    }
    // Records the die's signals while the steps are played, then compares their order, the number
    // of rolls and the final look. The die must be raised again after each sequence.
    void mouseDelivery()
    {
        QFETCH(QList<MouseStep>, steps);
        QFETCH(QString, emitted);
        QFETCH(int, rolls);
        auto* die = child<PictureBox>("die");
        QStringList log;
        connect(die, &PictureBox::pressed, this, [&] { log << "pressed"; });
        connect(die, &PictureBox::clicked, this, [&] { log << "clicked"; });
        connect(die, &PictureBox::released, this, [&] { log << "released"; });
        // One pair of numbers for each roll the row expects.
        for (int roll = 0; roll < rolls; ++roll)
            source->queue(0, 0);
        // The pressed die shows from each press on the die until the next release on it.
        connect(die, &PictureBox::clicked, this, [&] {
            QCOMPARE(child("pressedDie")->isVisible(),
                     log.size() > 1 && log[log.size() - 2] == "pressed");
        });

        for (const MouseStep& s : steps) {
            send(s);
            // Checked after each press on the centre, with whichever button, and before the next
            // step can lift the die again.
            if (s.step == Step::Press && s.where == kDieCentre)
                QVERIFY(child("pressedDie")->isVisible());
        }
        QCOMPARE(log.join(QLatin1Char(' ')), emitted);
        QCOMPARE(source->rolls(), rolls);
        QVERIFY(!child("pressedDie")->isVisible());
        QVERIFY(die->isVisible());
    }

    // A desktop can take the window away while the die is held, and the release then goes
    // nowhere the program hears of: the press ends with the window's going, without a roll, and
    // the next click goes where it is aimed.
    void windowGoingAwayEndsThePress_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("deactivated") << "deactivated";
    }
    // Presses the die without releasing it, takes the window away in the way the row names, brings
    // it back, and then checks that neither a roll nor a held die is left over.
    void windowGoingAwayEndsThePress()
    {
        QFETCH(QString, how);
        // Needed only for the "deactivated" row, where it takes the activation away from the main
        // window; in the others it is never shown.
        QWidget other;
        QWindow* window = mainWindow->windowHandle();
        send({Step::Press, Qt::LeftButton, kDieCentre});
        QVERIFY(child("pressedDie")->isVisible());
        if (how == "minimised") {
            mainWindow->showMinimized();
            QVERIFY(QTest::qWaitFor([&] { return mainWindow->isMinimized(); }));
        } else if (how == "hidden") {
            mainWindow->hide();
        } else {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitFor([&] { return !mainWindow->isActiveWindow(); }));
        }
        // Waited for, since the window system may report the change some time after the call that
        // asked for it.
        QVERIFY(QTest::qWaitFor([&] { return !child("pressedDie")->isVisible(); }));
        // Undoes both minimising and hiding, so the three rows can go on in the same way.
        mainWindow->showNormal();
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        QVERIFY(!child("pressedDie")->isVisible());
        QCOMPARE(child<QLabel>("nameDisplay")->text(), QString());

        // The next click lands on what it is aimed at, not on the die.
        auto* female = child<QRadioButton>("femaleButton");
        const QPoint onFemale = female->mapTo(mainWindow.get(), female->rect().center());
        // Sent through the native window on purpose: if the die still held the mouse, it would
        // receive this click in place of the button.
        QTest::mouseClick(window, Qt::LeftButton, {}, onFemale);
        QVERIFY(female->isChecked());
        QCOMPARE(source->rolls(), 0);
        QCOMPARE(child<QLabel>("nameDisplay")->text(), QString());
        // A normal click must work again afterwards, and the count of 1 shows that the broken-off
        // press was not made up for.
        source->queue(0, 0);
        clickDie();
        QCOMPARE(source->rolls(), 1);
        QVERIFY(!child("pressedDie")->isVisible());
    }

    void clickShowsANameOfTheCheckedGender()
    {
        auto* name = child<QLabel>("nameDisplay");
        // The expected names are composed from the same numbers, 5 and 7, so the test checks that
        // the window passes both draws on in the right order and with the checked gender.
        source->queue(5, 7);
        clickDie();
        const QString male = name->text();
        QCOMPARE(male, QString::fromStdString(names::composeName(names::Gender::Male, 5, 7)));

        QTest::mouseClick(child("femaleButton"), Qt::LeftButton);
        QCOMPARE(name->text(), male); // switching alone keeps the name

        // The same numbers again, so that the gender is the only thing that differs between the
        // two names.
        source->queue(5, 7);
        clickDie();
        QCOMPARE(name->text(),
                 QString::fromStdString(names::composeName(names::Gender::Female, 5, 7)));
        // Each roll seeds once and then draws twice. Two rolls give exactly this log, so switching
        // the gender in between neither seeds nor draws.
        QCOMPARE(source->log(), std::string("seed draw100 draw100 seed draw100 draw100"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for the class above, necessary because Q_OBJECT is used in a source file and
// not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
