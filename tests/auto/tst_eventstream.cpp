// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tens of thousands of random input events, from a seed, through the real main window, its Help
// menu and its Help windows: presses and releases of up to three buttons in any order, moves,
// double-clicks, Escape and Return, the close button of a Help window, and a screen reader's
// press on the die. Each event goes where a real display sends it: to an open popup menu, else
// to the window that took the first button of a press still held, else to the window under the
// pointer.
//
// After every event:
// - exactly one gender is checked, and a new name is one of the checked gender;
// - with every button up, the pressed die is hidden;
// - while a Help window is open, the pressed die is hidden and the name does not change;
// - for a press that began on the die with no menu or Help window around, the pressed die shows
//   exactly from a press that reaches the die to the next release that reaches it.
// On failure the test prints the seed and the shortest event sequence it can find that still
// breaks an invariant. TUMBARIS_STREAM_SEED and TUMBARIS_STREAM_EVENTS override the defaults.
//
// The events are fed from the event loop, one per pass, as a user's input comes.

#include "AboutWindow.h"
#include "MainWindow.h"
#include "NameRoll.h"
#include "Startup.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <random>
#include <set>

namespace {

enum class Kind {
    Press,
    Release,
    Move,
    DoubleClick,
    Escape,
    Return,
    CloseHelpWindow,
    ScreenReader
};

// Where an event aims, named so that a sequence replays on fresh windows and reads well.
enum class Spot {
    Die,
    DieCorner,
    Prompt,
    Male,
    Female,
    NameBox,
    Frame,
    Client,
    MenuTitle,
    MenuBar,
    Outside,
    ContactsItem,
    AboutItem,
    Popup,
    HelpWindow,
    HelpButton,
};

struct Event {
    Kind kind;
    Qt::MouseButton button = Qt::NoButton;
    Spot spot = Spot::Client;
    QPoint offset; // within the spot, from its top-left corner, wrapped to its size
};

// An event that is no mouse event.
Event plain(Kind kind)
{
    return {kind, Qt::NoButton, Spot::Client, {}};
}

const char* name(Spot spot)
{
    static const char* names[] = {
        "die",           "die corner", "prompt",      "male",
        "female",        "name box",   "frame",       "client area",
        "menu title",    "menu bar",   "outside",     "Контакты",
        "Про программу", "popup",      "Help window", "Help window button"};
    return names[int(spot)];
}

QString describe(const Event& e)
{
    static const char* kinds[] = {"press",
                                  "release",
                                  "move",
                                  "double-click",
                                  "Escape",
                                  "Return",
                                  "close the Help window",
                                  "screen reader press"};
    QString text = QLatin1String(kinds[int(e.kind)]);
    if (e.button != Qt::NoButton)
        text += e.button == Qt::LeftButton    ? QStringLiteral(" left")
                : e.button == Qt::RightButton ? QStringLiteral(" right")
                                              : QStringLiteral(" middle");
    if (e.kind <= Kind::DoubleClick)
        text += QStringLiteral(" on %1 +%2,%3")
                    .arg(QString::fromUtf8(name(e.spot)))
                    .arg(e.offset.x())
                    .arg(e.offset.y());
    return text;
}

std::set<QString> allNames(names::Gender gender)
{
    std::set<QString> all;
    for (int i = 0; i < names::kRollRange; ++i)
        for (int j = 0; j < names::kRollRange; ++j)
            all.insert(QString::fromStdString(names::composeName(gender, i, j)));
    return all;
}

// Rolls from the clock, as the program does, and counts them.
class CountingSource final : public names::IndexSource {
public:
    explicit CountingSource(int& rolls) : m_rolls(rolls) {}
    void reseed() override
    {
        ++m_rolls;
        m_clock.reseed();
    }
    int draw(int bound) override { return m_clock.draw(bound); }

private:
    names::ClockSeededSource m_clock;
    int& m_rolls;
};

using Failure = std::pair<qsizetype, QString>;

// Dragging selected text out of a label (the name box, the Help windows' texts) runs the
// platform's drag loop, which starts after a real-time delay and is outside what these invariants
// model: the stream's windows keep their texts still. (A drag distance beyond reach would do it
// too, but a menu takes that distance to mean that the pointer never moved since it opened, and
// ignores a release on an item.)
void keepTextsStill(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        label->setTextInteractionFlags(Qt::NoTextInteraction);
}

// Calls back whenever a popup menu or a modal window is shown.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(std::function<void(QWidget*)> opened) : m_opened(std::move(opened)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->windowType() == Qt::Popup || widget->isModal())
                m_opened(widget);
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_opened;
};

// One run of a sequence of events on fresh windows. Returns the index of the event after which
// an invariant broke and a description of it, or nothing.
class Replay {
public:
    struct Seen {
        int menus = 0;
        int helpWindows = 0;
        int rolls = 0;
    };
    Seen seen() const { return m_seen; }

    Replay() : m_male(allNames(names::Gender::Male)), m_female(allNames(names::Gender::Female)) {}

    // After the sequence, with every button up, a left click on the die must roll.
    std::optional<Failure> run(const QList<Event>& events, bool thenClickRolls = false)
    {
        MainWindow mainWindow;
        AboutWindow about(&mainWindow); // as the program sets them up
        int rolls = 0;
        mainWindow.setIndexSource(std::make_unique<CountingSource>(rolls));
        mainWindow.setAboutWindow(&about);
        mainWindow.show();
        if (!QTest::qWaitForWindowExposed(&mainWindow))
            return Failure{-1, QStringLiteral("window not exposed")};
        m_mainWindow = &mainWindow;
        m_client = mainWindow.centralWidget();
        m_die = m_client->findChild<QWidget*>(QStringLiteral("die"));
        m_pressedDie = m_client->findChild<QWidget*>(QStringLiteral("pressedDie"));
        m_name = m_client->findChild<QLabel*>(QStringLiteral("nameDisplay"));
        m_maleButton = m_client->findChild<QRadioButton*>(QStringLiteral("maleButton"));
        m_femaleButton = m_client->findChild<QRadioButton*>(QStringLiteral("femaleButton"));
        keepTextsStill(&mainWindow);
        m_held = {};
        m_grabWindow = nullptr;
        m_grabbedByDie = false;
        m_grabbedOutside = false;
        m_plain = true;
        m_dieDown = false;
        m_shown.clear();
        m_failure.reset();
        m_seen = {};
        m_menuWasOpen = m_helpWasOpen = false;

        QList<Event> all = events;
        if (thenClickRolls) {
            all.append({Kind::Press, Qt::LeftButton, Spot::Die, {50, 50}});
            all.append({Kind::Release, Qt::LeftButton, Spot::Die, {50, 50}});
        }
        // A menu or a Help window that opens, even one that closes again within the same
        // event, leaves Qt's record of who holds the buttons behind.
        WindowWatch watch([this](QWidget* window) {
            m_plain = false;
            keepTextsStill(window);
        });
        qApp->installEventFilter(&watch);
        QEventLoop loop;
        int rollsBeforeClick = 0;
        qsizetype next = 0;
        // One event a pass. Qt does not fire a timer again while its own timeout is being handled,
        // so an event whose delivery runs the loop (QTest lets it run) cannot start the next one.
        QTimer pass;
        QObject::connect(&pass, &QTimer::timeout, &pass, [&] {
            QCoreApplication::sendPostedEvents(); // what the last event left for the loop to do
            if (next > 0 && !m_failure)
                check(next - 1);
            if (thenClickRolls && next == events.size() && !m_failure) {
                if (m_held || QApplication::activeModalWidget() ||
                    QApplication::activePopupWidget())
                    m_failure = Failure{next - 1, QStringLiteral("the sequence does not end idle")};
                rollsBeforeClick = rolls;
            }
            if (m_failure || next == all.size()) {
                pass.stop();
                closeEverything();
                loop.quit();
                return;
            }
            send(all[next++]);
        });
        pass.start(0);
        loop.exec();
        releaseEverything();
        if (!m_failure && thenClickRolls && rolls != rollsBeforeClick + 1)
            m_failure = Failure{events.size() - 1,
                                QStringLiteral("afterwards a left click on the die rolled %1 times")
                                    .arg(rolls - rollsBeforeClick)};
        m_mainWindow = nullptr;
        return m_failure;
    }

private:
    QMenu* helpMenu() const { return m_mainWindow->findChild<QMenu*>(QStringLiteral("helpMenu")); }

    QRect globalRect(QWidget* widget, QRect local) const
    {
        return local.translated(widget->mapToGlobal(QPoint(0, 0)));
    }

    // The spot on screen now, or an empty rectangle where it is not to be had.
    QRect spotRect(Spot spot) const
    {
        QMenuBar* bar = m_mainWindow->menuBar();
        QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QWidget* help = QApplication::activeModalWidget();
        switch (spot) {
        case Spot::Die:
            return globalRect(m_client, {32, 80, 100, 100});
        case Spot::DieCorner:
            return globalRect(m_client, {131, 179, 1, 1});
        case Spot::Prompt:
            return globalRect(m_client, {40, 64, 91, 15});
        case Spot::Male:
            return globalRect(m_client, {40, 38, 60, 17});
        case Spot::Female:
            return globalRect(m_client, {120, 38, 70, 17});
        case Spot::NameBox:
            return globalRect(m_client, {152, 104, 201, 49});
        case Spot::Frame:
            return globalRect(m_client, {0, 0, 41, 41});
        case Spot::Client:
            return globalRect(m_client, m_client->rect());
        case Spot::MenuTitle:
            return globalRect(bar, bar->actionGeometry(helpMenu()->menuAction()));
        case Spot::MenuBar:
            return globalRect(bar, bar->rect());
        case Spot::Outside:
            return QRect(m_mainWindow->geometry().topRight() + QPoint(20, 0), QSize(60, 200));
        case Spot::ContactsItem:
        case Spot::AboutItem:
            if (!popup)
                return {};
            return globalRect(popup,
                              popup->actionGeometry(m_mainWindow->findChild<QAction*>(
                                  spot == Spot::ContactsItem ? QStringLiteral("contactsAction")
                                                             : QStringLiteral("aboutAction"))));
        case Spot::Popup:
            return popup ? popup->geometry() : QRect();
        case Spot::HelpWindow:
            return help ? help->geometry() : QRect();
        case Spot::HelpButton:
            if (auto* box = qobject_cast<QMessageBox*>(help))
                return globalRect(box->button(QMessageBox::Ok),
                                  box->button(QMessageBox::Ok)->rect());
            return {};
        }
        return {};
    }

    // Where a display sends the pointer's events.
    QWindow* windowFor(QPoint global) const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        if (m_held && m_grabWindow && m_grabWindow->isVisible())
            return m_grabWindow;
        QWidget* help = QApplication::activeModalWidget();
        if (help && help->geometry().contains(global))
            return help->windowHandle();
        return m_mainWindow->windowHandle();
    }

    QWindow* keyWindow() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        if (QWidget* help = QApplication::activeModalWidget())
            return help->windowHandle();
        return m_mainWindow->windowHandle();
    }

    void send(const Event& e)
    {

        QWidget* help = QApplication::activeModalWidget();
        if (QApplication::activePopupWidget() || help)
            m_plain = false;
        switch (e.kind) {
        case Kind::Escape:
            QTest::keyClick(keyWindow(), Qt::Key_Escape);
            return;
        case Kind::Return:
            QTest::keyClick(keyWindow(), Qt::Key_Return);
            return;
        case Kind::CloseHelpWindow:
            if (help)
                help->windowHandle()->close(); // as its title bar's close button does
            return;
        case Kind::ScreenReader:
            // A whole click, release and all.
            if (!help)
                m_dieDown = false;
            if (QAccessibleInterface* die = QAccessible::queryAccessibleInterface(m_die))
                die->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return;
        default:
            break;
        }

        QRect rect = spotRect(e.spot);
        if (rect.isEmpty())
            rect = spotRect(Spot::Client);
        const QPoint global =
            rect.topLeft() + QPoint(e.offset.x() % rect.width(), e.offset.y() % rect.height());
        if (m_grabbedOutside || (!m_held && !ours(global))) {
            // Another program's window has the pointer, and its buttons.
            if (e.kind == Kind::Press) {
                m_grabbedOutside = true;
                m_held |= e.button;
            } else if (e.kind == Kind::Release) {
                m_held &= ~e.button;
                m_grabbedOutside = m_held != Qt::NoButton;
            }
            return;
        }
        QWindow* window = windowFor(global);
        const QPoint local = window->mapFromGlobal(global);
        const bool onDie = !QApplication::activePopupWidget() && !help &&
                           window == m_mainWindow->windowHandle() &&
                           QApplication::widgetAt(global) == m_die;
        switch (e.kind) {
        case Kind::Press:
            if (!m_held) {
                m_grabWindow = window;
                m_plain = !QApplication::activePopupWidget() && !help;
                m_grabbedByDie = onDie;
            }
            m_held |= e.button;
            if (m_grabbedByDie)
                m_dieDown = true;
            QTest::mousePress(window, e.button, {}, local);
            break;
        case Kind::Release:
            m_held &= ~e.button;
            if (m_grabbedByDie)
                m_dieDown = false;
            QTest::mouseRelease(window, e.button, {}, local);
            break;
        case Kind::Move:
            QTest::mouseMove(window, local);
            break;
        case Kind::DoubleClick:
            m_grabWindow = window;
            m_plain = !QApplication::activePopupWidget() && !help;
            m_grabbedByDie = onDie;
            m_dieDown = false;
            QTest::mouseDClick(window, e.button, {}, local);
            break;
        default:
            break;
        }
        if (!m_held) {
            m_grabWindow = nullptr;
            m_grabbedByDie = false;
            m_dieDown = false;
        }
    }

    // Whether the point lies on one of the program's windows, or an open menu takes it anyway.
    bool ours(QPoint global) const
    {
        if (QApplication::activePopupWidget())
            return true;
        const QWidget* help = QApplication::activeModalWidget();
        return m_mainWindow->frameGeometry().contains(global) ||
               (help && help->frameGeometry().contains(global));
    }

    void fail(qsizetype k, const QString& what)
    {
        if (!m_failure)
            m_failure = Failure{k, what};
    }

    void check(qsizetype k)
    {
        const bool helpOpen = QApplication::activeModalWidget() != nullptr;
        const bool menuOpen = QApplication::activePopupWidget() != nullptr;
        const bool helpWasOpen = m_helpWasOpen; // before this event
        m_seen.menus += menuOpen && !m_menuWasOpen;
        m_seen.helpWindows += helpOpen && !helpWasOpen;
        m_seen.rolls += m_name->text() != m_shown;
        m_menuWasOpen = menuOpen;
        m_helpWasOpen = helpOpen;
        const bool pressedShown = m_pressedDie->isVisible();
        if (!m_held && pressedShown)
            fail(k, QStringLiteral("pressed die shown with every button up"));
        if (helpOpen && pressedShown)
            fail(k, QStringLiteral("pressed die shown under a Help window"));
        if (m_plain && m_grabbedByDie && !menuOpen && !helpOpen && pressedShown != m_dieDown)
            fail(k, QStringLiteral("pressed die %1 while the die is %2held")
                        .arg(pressedShown ? "shown" : "hidden", m_dieDown ? "" : "not "));
        if (m_maleButton->isChecked() == m_femaleButton->isChecked())
            fail(k, QStringLiteral("not exactly one gender checked"));
        if (m_name->text() != m_shown) {
            if (helpOpen && helpWasOpen)
                fail(k, QStringLiteral("a name was rolled under a Help window"));
            m_shown = m_name->text();
            const auto& valid = m_maleButton->isChecked() ? m_male : m_female;
            if (!valid.count(m_shown))
                fail(k, QStringLiteral("\"%1\" is no name of the checked gender").arg(m_shown));
        }
    }

    // Leaves no window open and no button held for the next run, and no press that the next
    // run's first one could pair with into a double-click.
    void closeEverything()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget* help = QApplication::activeModalWidget())
            help->close();
    }
    void releaseEverything()
    {
        QWindow* window = m_mainWindow->windowHandle();
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (m_held & b)
                QTest::mouseRelease(window, b, {}, QPoint(1, 1));
        QTest::mouseClick(window, Qt::MiddleButton, {}, QPoint(1, 1));
        m_held = {};
    }

    std::set<QString> m_male, m_female;
    MainWindow* m_mainWindow = nullptr;
    QWidget* m_client = nullptr;
    QWidget* m_die = nullptr;
    QWidget* m_pressedDie = nullptr;
    QLabel* m_name = nullptr;
    QRadioButton* m_maleButton = nullptr;
    QRadioButton* m_femaleButton = nullptr;

    Qt::MouseButtons m_held;
    QPointer<QWindow> m_grabWindow; // the window that took the first button still held
    bool m_grabbedByDie = false;    // the die took it
    bool m_grabbedOutside = false;  // another program's window took it
    bool m_plain = true;    // no menu or Help window since the first button still held went down
    bool m_dieDown = false; // a press reached the die, and no release since
    bool m_menuWasOpen = false;
    bool m_helpWasOpen = false;
    Seen m_seen;
    QString m_shown;
    std::optional<Failure> m_failure;
};

QList<Event> randomEvents(quint32 seed, int count)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Spots worth aiming at, the die most of all; items of a menu and Help windows count only
    // while they are open, and fall back to the client area otherwise.
    const Spot spots[] = {Spot::Die,          Spot::Die,       Spot::Die,          Spot::DieCorner,
                          Spot::Prompt,       Spot::Male,      Spot::Female,       Spot::NameBox,
                          Spot::Frame,        Spot::Client,    Spot::MenuTitle,    Spot::MenuTitle,
                          Spot::MenuBar,      Spot::Outside,   Spot::ContactsItem, Spot::AboutItem,
                          Spot::ContactsItem, Spot::AboutItem, Spot::Popup,        Spot::HelpWindow,
                          Spot::HelpButton};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton};
    QList<Event> events;
    Qt::MouseButtons held;
    while (events.size() < count) {
        const Spot spot = spots[pick(int(std::size(spots)))];
        const QPoint offset(pick(400), pick(400));
        const Qt::MouseButton button = buttons[pick(4)];
        const int roll = pick(40);
        if (roll < 12 && !(held & button)) {
            events.append({Kind::Press, button, spot, offset});
            held |= button;
        } else if (roll < 24 && (held & button)) {
            events.append({Kind::Release, button, spot, offset});
            held &= ~button;
        } else if (roll < 33) {
            events.append({Kind::Move, Qt::NoButton, spot, offset});
        } else if (roll < 35 && !held) {
            events.append({Kind::DoubleClick, button, spot, offset});
        } else if (roll == 35) {
            events.append(plain(Kind::Escape));
        } else if (roll == 36) {
            events.append(plain(Kind::Return));
        } else if (roll == 37) {
            events.append(plain(Kind::CloseHelpWindow));
        } else if (roll == 38) {
            events.append(plain(Kind::ScreenReader));
        }
    }
    return events;
}

// A sequence a real mouse could make: buttons go up only after they went down, and back.
bool wellFormed(const QList<Event>& events)
{
    Qt::MouseButtons held;
    for (const Event& e : events) {
        if ((e.kind == Kind::Press && (held & e.button)) ||
            (e.kind == Kind::Release && !(held & e.button)) ||
            (e.kind == Kind::DoubleClick && held))
            return false;
        if (e.kind == Kind::Press)
            held |= e.button;
        if (e.kind == Kind::Release)
            held &= ~e.button;
    }
    return true;
}

// Drops chunks of the failing sequence, ever smaller, for as long as it still fails, within a
// bounded number of replays.
QList<Event> shrink(Replay& replay, QList<Event> events)
{
    int replays = 60;
    for (qsizetype chunk = events.size() / 2; chunk >= 1 && replays > 0; chunk /= 2) {
        for (qsizetype start = 0; start + chunk <= events.size() && replays > 0;) {
            --replays;
            QList<Event> candidate = events;
            candidate.remove(start, chunk);
            if (wellFormed(candidate) && replay.run(candidate))
                events = candidate;
            else
                start += chunk;
        }
    }
    return events;
}

} // namespace

Q_DECLARE_METATYPE(QList<Event>)

class EventStreamTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Tumbaris"));
        installFontSubstitutes();
    }
    void init()
    {
        failOnAnyWarning();
        dropGrabRemarks();
    }

    // Sequences where a release goes elsewhere than the die (a popup menu that the press closes,
    // a Help window opening while a button is held, buttons released in another order): each
    // must still leave the die raised with every button up, and a left click rolling.
    void knownSequencesLeaveTheDieRaisedAndRolling_data()
    {
        QTest::addColumn<QList<Event>>("events");
        const auto L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
        const QPoint mid(50, 50);
        const Event openMenu[] = {{Kind::Press, L, Spot::MenuTitle, {5, 5}},
                                  {Kind::Release, L, Spot::MenuTitle, {5, 5}}};
        const auto afterMenu = [&](std::initializer_list<Event> rest) {
            QList<Event> events(std::begin(openMenu), std::end(openMenu));
            events.append(rest);
            return events;
        };
        QTest::newRow("menu open; hold left on the die; right click on it; release left")
            << afterMenu({{Kind::Press, L, Spot::Die, mid},
                          {Kind::Press, R, Spot::Die, mid},
                          {Kind::Release, R, Spot::Die, mid},
                          {Kind::Release, L, Spot::Die, mid}});
        QTest::newRow("menu open; hold right on the die; left click on it; release right")
            << afterMenu({{Kind::Press, R, Spot::Die, mid},
                          {Kind::Press, L, Spot::Die, mid},
                          {Kind::Release, L, Spot::Die, mid},
                          {Kind::Release, R, Spot::Die, mid}});
        QTest::newRow("menu open; hold left on the die; right pressed there, released elsewhere")
            << afterMenu({{Kind::Press, L, Spot::Die, mid},
                          {Kind::Press, R, Spot::Die, mid},
                          {Kind::Move, Qt::NoButton, Spot::NameBox, mid},
                          {Kind::Release, R, Spot::NameBox, mid},
                          {Kind::Release, L, Spot::NameBox, mid}});
        QTest::newRow("left held on the die while the About window opens and closes")
            << QList<Event>{{Kind::Press, L, Spot::Die, mid},
                            {Kind::Press, R, Spot::MenuTitle, {5, 5}},
                            {Kind::Release, R, Spot::AboutItem, {5, 5}},
                            plain(Kind::Escape),
                            {Kind::Release, L, Spot::Die, mid}};
        QTest::newRow("left held on the die while the contacts message opens and closes")
            << QList<Event>{{Kind::Press, L, Spot::Die, mid},
                            {Kind::Press, M, Spot::MenuTitle, {5, 5}},
                            {Kind::Release, M, Spot::ContactsItem, {5, 5}},
                            plain(Kind::Return),
                            {Kind::Release, L, Spot::Die, mid}};
        QTest::newRow("three buttons on the die, released in another order") << QList<Event>{
            {Kind::Press, R, Spot::Die, mid},       {Kind::Press, L, Spot::Die, mid},
            {Kind::Press, M, Spot::Die, mid},       {Kind::Release, L, Spot::Die, mid},
            {Kind::Release, R, Spot::Outside, mid}, {Kind::Release, M, Spot::Die, mid}};
    }
    void knownSequencesLeaveTheDieRaisedAndRolling()
    {
        QFETCH(QList<Event>, events);
        Replay replay;
        const auto failure = replay.run(events, true);
        QVERIFY2(!failure,
                 failure ? qPrintable(QStringLiteral("%1 after event %2 (%3)")
                                          .arg(failure->second)
                                          .arg(failure->first)
                                          .arg(failure->first >= 0 && failure->first < events.size()
                                                   ? describe(events[failure->first])
                                                   : QStringLiteral("the click")))
                         : "");
    }

    void randomStreamsKeepTheInvariants()
    {
        const quint32 seed = qEnvironmentVariableIsSet("TUMBARIS_STREAM_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("TUMBARIS_STREAM_SEED"))
                                 : 20261215u;
        const int count = qEnvironmentVariableIsSet("TUMBARIS_STREAM_EVENTS")
                              ? qEnvironmentVariableIntValue("TUMBARIS_STREAM_EVENTS")
                              : 30000;
        qInfo("seed %u, %d events", seed, count);
        Replay replay;
        const QList<Event> events = randomEvents(seed, count);
        const auto failure = replay.run(events);
        if (!failure) {
            // A stream that no longer reaches the menu or the Help windows would pass vacuously.
            const Replay::Seen seen = replay.seen();
            qInfo("menus opened %d times, Help windows %d times, %d names rolled", seen.menus,
                  seen.helpWindows, seen.rolls);
            QCOMPARE_GT(seen.menus, count / 1000);
            QCOMPARE_GT(seen.helpWindows, count / 3000);
            QCOMPARE_GT(seen.rolls, count / 1000);
            return;
        }
        qInfo("seed %u: %s after event %lld; shrinking", seed, qPrintable(failure->second),
              static_cast<long long>(failure->first));
        for (qsizetype k = std::max<qsizetype>(0, failure->first - 8); k <= failure->first; ++k)
            qInfo("  %lld: %s", static_cast<long long>(k), qPrintable(describe(events[k])));
        const QList<Event> shortest = shrink(replay, events.first(failure->first + 1));
        QStringList steps;
        for (const Event& e : shortest)
            steps << describe(e);
        const auto again = replay.run(shortest);
        QFAIL(qPrintable(QStringLiteral("seed %1: %2 after event %3; shortest sequence (%4):\n  %5")
                             .arg(seed)
                             .arg(failure->second)
                             .arg(failure->first)
                             .arg(again ? again->second : QStringLiteral("?"))
                             .arg(steps.join(QStringLiteral("\n  ")))));
    }
};

QTEST_MAIN(EventStreamTest)
#include "tst_eventstream.moc"
