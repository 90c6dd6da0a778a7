// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tens of thousands of random mouse events, from a seed, through the real main window. After
// every event: the pressed die shows exactly while a press that began on the die is held, the
// name display is empty or holds a name of the gender checked when it was rolled, and exactly one
// gender is checked. On failure the test prints the seed and the shortest event sequence it can
// find that still breaks an invariant. TUMBARIS_STREAM_SEED and TUMBARIS_STREAM_EVENTS override
// the defaults.

#include "NameRoll.h"
#include "Startup.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <limits>
#include <optional>
#include <random>
#include <set>

namespace {

enum class Kind { Press, Release, Move, DoubleClick };

struct Event {
    Kind kind;
    Qt::MouseButton button;
    QPoint at; // client coordinates
};

QString describe(const Event& e)
{
    static const char* kinds[] = {"press", "release", "move", "double-click"};
    const char* button = e.button == Qt::LeftButton    ? "left"
                         : e.button == Qt::RightButton ? "right"
                                                       : "middle";
    return QStringLiteral("%1 %2 at %3,%4")
        .arg(QLatin1String(kinds[int(e.kind)]), QLatin1String(button))
        .arg(e.at.x())
        .arg(e.at.y());
}

std::set<QString> allNames(names::Gender gender)
{
    std::set<QString> all;
    for (int i = 0; i < names::kRollRange; ++i)
        for (int j = 0; j < names::kRollRange; ++j)
            all.insert(QString::fromStdString(names::composeName(gender, i, j)));
    return all;
}

// One run of a sequence of events on a fresh window. Returns a description of the first broken
// invariant and the index of the event after which it broke, or nothing.
class Replay {
public:
    Replay() : m_male(allNames(names::Gender::Male)), m_female(allNames(names::Gender::Female)) {}

    std::optional<std::pair<qsizetype, QString>> run(const QList<Event>& events)
    {
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return std::pair<qsizetype, QString>{-1, QStringLiteral("window not exposed")};
        QWidget* client = form.centralWidget();
        QWidget* die = client->findChild<QWidget*>(QStringLiteral("Image1"));
        QWidget* pressedDie = client->findChild<QWidget*>(QStringLiteral("Image2"));
        auto* name = client->findChild<QLabel*>(QStringLiteral("Label3"));
        auto* male = client->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
        auto* female = client->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));

        Qt::MouseButtons held;
        // Qt and QTest remember buttons and the last press across windows: leave nothing held
        // and no press that the next run's first one could pair with into a double-click.
        const auto settle = qScopeGuard([&] {
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                if (held & b)
                    QTest::mouseRelease(form.windowHandle(), b, {}, QPoint(1, 1));
            QTest::mouseClick(form.windowHandle(), Qt::MiddleButton, {}, QPoint(1, 1));
        });
        QWidget* grabber = nullptr; // who the held buttons belong to
        QString shown;
        for (qsizetype k = 0; k < events.size(); ++k) {
            const Event& e = events[k];
            const QPoint at = client->mapTo(&form, e.at);
            switch (e.kind) {
            case Kind::Press:
                if (!held)
                    grabber = client->childAt(e.at);
                held |= e.button;
                QTest::mousePress(form.windowHandle(), e.button, {}, at);
                break;
            case Kind::Release:
                held &= ~e.button;
                QTest::mouseRelease(form.windowHandle(), e.button, {}, at);
                break;
            case Kind::Move:
                QTest::mouseMove(form.windowHandle(), at);
                break;
            case Kind::DoubleClick:
                grabber = client->childAt(e.at);
                QTest::mouseDClick(form.windowHandle(), e.button, {}, at);
                break;
            }
            if (!held)
                grabber = nullptr;

            const bool dieHeld = held && grabber == die;
            if (pressedDie->isVisible() != dieHeld)
                return std::pair{k, QStringLiteral("pressed die %1 while the die is %2held")
                                        .arg(pressedDie->isVisible() ? "shown" : "hidden",
                                             dieHeld ? "" : "not ")};
            if (male->isChecked() == female->isChecked())
                return std::pair{k, QStringLiteral("not exactly one gender checked")};
            if (name->text() != shown) {
                shown = name->text();
                const auto& valid = male->isChecked() ? m_male : m_female;
                if (!valid.count(shown))
                    return std::pair{
                        k, QStringLiteral("\"%1\" is no name of the checked gender").arg(shown)};
            }
        }
        return std::nullopt;
    }

private:
    std::set<QString> m_male, m_female;
};

QList<Event> randomEvents(quint32 seed, int count)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Places worth aiming at, and anywhere at all.
    const QList<QRect> targets{{32, 80, 100, 100},  {32, 80, 1, 1},    {131, 179, 1, 1},
                               {40, 33, 60, 17},    {120, 38, 70, 17}, {0, 0, 41, 41},
                               {280, 8, 17, 17},    {8, 40, 17, 130},  {40, 64, 91, 15},
                               {152, 104, 201, 49}, {0, 0, 385, 209}};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton};
    QList<Event> events;
    Qt::MouseButtons held;
    while (events.size() < count) {
        const QRect target = targets[pick(int(targets.size()))];
        const QPoint at(target.x() + pick(target.width()), target.y() + pick(target.height()));
        const Qt::MouseButton button = buttons[pick(4)];
        const int roll = pick(10);
        if (roll < 3 && !(held & button)) {
            events.append({Kind::Press, button, at});
            held |= button;
        } else if (roll < 6 && (held & button)) {
            events.append({Kind::Release, button, at});
            held &= ~button;
        } else if (roll < 9) {
            events.append({Kind::Move, Qt::NoButton, at});
        } else if (!held) {
            events.append({Kind::DoubleClick, button, at});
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

class EventStreamTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutes();
        // Dragging the selected name out of its box runs the platform's drag loop, which starts
        // after a real-time delay; it is outside what these invariants model, so keep it off.
        QGuiApplication::styleHints()->setStartDragTime(std::numeric_limits<int>::max());
        QGuiApplication::styleHints()->setStartDragDistance(100000);
    }
    void init() { failOnAnyWarning(); }

    void randomMouseStreamsKeepTheInvariants()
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
        if (!failure)
            return;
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
