// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBarTouch.h"

#include <QList>
#include <QTest>

// Touches on the title bar, frame by frame as Qt hands them to it (TitleBarTouch.h): what each
// frame does. A frame is a state, the touch's serial and where it is.
struct Frame {
    // A touch's later frames come as Pressed too in most rows, so a Pressed frame begins a new
    // touch only when its serial is new.
    QEventPoint::State state;
    // The same in all frames of one touch. A new serial with no Released before it stands for a
    // touch that was cancelled.
    quint32 serial;
    TitleBarTouch::Zone zone;
};
using Action = TitleBarTouch::Action;
using Zone = TitleBarTouch::Zone;
// addColumn and QFETCH find a column's type through Qt's metatype system, so both list types are
// declared to it here, at global scope.
Q_DECLARE_METATYPE(QList<Frame>)
Q_DECLARE_METATYPE(QList<Action>)

class TestTitleBarTouch : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with frames() by name and runs that once per row. A row needs exactly one
    // action per frame, since the two lists are compared whole.
    void frames_data()
    {
        constexpr auto pressed = QEventPoint::Pressed;
        constexpr auto released = QEventPoint::Released;
        // Qt keeps no place for a release: the Released frame is anywhere.
        constexpr Zone nowhere = Zone::Contents;
        // The column names must match the variable names that frames() gives to QFETCH.
        QTest::addColumn<QList<Frame>>("frames");
        QTest::addColumn<QList<Action>>("actions");

        // The release carries no useful place, so Close has to come from the zone of the last
        // Pressed frame.
        QTest::newRow("a tap on the close button closes when lifted")
            << QList<Frame>{{pressed, 1, Zone::CloseButton},
                            {pressed, 1, Zone::CloseButton},
                            {released, 1, nowhere}}
            << QList<Action>{Action::None, Action::None, Action::Close};
        // Sliding from the button onto the bar must not give StartMove: the touch did not begin on
        // the bar.
        QTest::newRow("on the close button, lifted off it: nothing")
            << QList<Frame>{{pressed, 1, Zone::CloseButton},
                            {pressed, 1, Zone::Bar},
                            {pressed, 1, Zone::Bar},
                            {released, 1, nowhere}}
            << QList<Action>{Action::None, Action::None, Action::None, Action::NotOurs};
        // Leaving the button does not end the tap for good; the last place before lifting decides.
        QTest::newRow("off the close button and back, lifted on it: closes")
            << QList<Frame>{{pressed, 1, Zone::CloseButton},
                            {pressed, 1, Zone::Contents},
                            {pressed, 1, Zone::CloseButton},
                            {pressed, 1, Zone::CloseButton},
                            {released, 1, nowhere}}
            << QList<Action>{Action::None, Action::None, Action::None, Action::None, Action::Close};
        // Where the touch began decides here: StartMove comes once, on the first frame, and ending
        // on the button does not turn the move into a Close.
        QTest::newRow("down on the bar moves, lifted on the close button: nothing")
            << QList<Frame>{{pressed, 1, Zone::Bar},
                            {pressed, 1, Zone::CloseButton},
                            {pressed, 1, Zone::CloseButton},
                            {released, 1, nowhere}}
            << QList<Action>{Action::StartMove, Action::None, Action::None, Action::NotOurs};
        // Then Qt delivers the touch to the window, as a touch of its contents.
        QTest::newRow("the window's contents are not the bar's")
            << QList<Frame>{{pressed, 1, Zone::Contents},
                            {QEventPoint::Updated, 1, Zone::CloseButton},
                            {released, 1, nowhere}}
            << QList<Action>{Action::NotOurs, Action::NotOurs, Action::NotOurs};
        // Touch 1 never gets its Released, so the release of touch 2 must not close on what touch
        // 1 left behind.
        QTest::newRow("a cancelled touch on the close button, then one in the contents")
            << QList<Frame>{{pressed, 1, Zone::CloseButton},
                            {pressed, 2, Zone::Contents},
                            {released, 2, nowhere}}
            << QList<Action>{Action::None, Action::NotOurs, Action::NotOurs};
        // The reverse: the move begun by touch 1 must not keep touch 2 from closing.
        QTest::newRow("a cancelled touch on the bar, then a tap on the close button")
            << QList<Frame>{{pressed, 1, Zone::Bar},
                            {pressed, 2, Zone::CloseButton},
                            {pressed, 2, Zone::CloseButton},
                            {released, 2, nowhere}}
            << QList<Action>{Action::StartMove, Action::None, Action::None, Action::Close};
        // Serial 2 starts afresh as a move, so passing over the button afterwards does not revive
        // the tap of touch 1.
        QTest::newRow("a cancelled touch on the close button, then one on the bar")
            << QList<Frame>{{pressed, 1, Zone::CloseButton},
                            {pressed, 2, Zone::Bar},
                            {pressed, 2, Zone::CloseButton},
                            {released, 2, nowhere}}
            << QList<Action>{Action::None, Action::StartMove, Action::None, Action::NotOurs};
        QTest::newRow("two taps on the close button, each closes")
            << QList<Frame>{{pressed, 1, Zone::CloseButton}, {pressed, 1, Zone::CloseButton},
                            {released, 1, nowhere},          {pressed, 2, Zone::CloseButton},
                            {pressed, 2, Zone::CloseButton}, {released, 2, nowhere}}
            << QList<Action>{Action::None, Action::None, Action::Close,
                             Action::None, Action::None, Action::Close};
    }
    // One TitleBarTouch takes all frames of a row in order, because an answer can depend on
    // earlier frames; each row gets a new one, so nothing carries over between rows.
    void frames()
    {
        QFETCH(const QList<Frame>, frames);
        QFETCH(const QList<Action>, actions);
        TitleBarTouch touch;
        QList<Action> done;
        for (const Frame& frame : frames)
            done.append(touch.frame(frame.state, frame.serial, frame.zone));
        QCOMPARE(done, actions);
    }
};

// The frames are plain values and no window is opened, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestTitleBarTouch)
#include "tst_titlebartouch.moc"
