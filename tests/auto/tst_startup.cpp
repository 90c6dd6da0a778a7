// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "ScreenCheck.h"
#include "Startup.h"
#include "TestSupport.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Throws out of its event handler, as a faulty handler would.
class Throwing : public QObject {
public:
    int thrown = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++thrown;
            throw std::runtime_error("сломалось");
        }
        return QObject::event(e);
    }
};

int errorBoxesShown()
{
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        boxes += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
    return boxes;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { failOnAnyWarning(); }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("windows path, upper case") << R"(C:\GAMES\TUMBARIS.EXE)"
                                                  << "Tumbaris";
        QTest::newRow("unix path, no dot") << "/usr/bin/tumbaris"
                                           << "tumbaris";
        QTest::newRow("several dots") << "/opt/Tumbaris.v1.3.exe"
                                      << "Tumbaris";
        QTest::newRow("mixed separators") << R"(D:/games\elves/NameGen.Exe)"
                                          << "Namegen";
        QTest::newRow("bare name") << "TUMBARIS"
                                   << "Tumbaris";
        QTest::newRow("cyrillic") << "/home/u/ТУМБАРИС.EXE"
                                  << "Тумбарис";
        QTest::newRow("one letter") << "/x/T.exe"
                                    << "T";
        QTest::newRow("leading dot") << "/x/.hidden"
                                     << "";
    }
    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(::applicationTitle(path), title);
    }

    // The screens the windows can be drawn on: from the smallest scale at which Qt draws widgets
    // whole (100 % with Qt 6.4, 50 % with Qt 6.8) up to the scale at which the About window (525
    // designed pixels) still fits a screen 16384 pixels wide, 3120 %; texts from half the designed
    // size up; 16 bits of colour or more. Where a screen falls short, the reason names the figure
    // and where it came from.
    void screenProblem_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("textScale");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("problem"); // a regular expression; empty: none
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        const qreal inf = std::numeric_limits<qreal>::infinity();
        const QString scale =
            u"^cannot draw its windows at a screen scale of %1 \\(QT_SCALE_FACTOR=v\\):.* up to 3120 %\\.$"_s;
        QTest::newRow("100 %") << 1.0 << 1.0 << 24 << "";
        QTest::newRow("125 %") << 1.25 << 1.0 << 24 << "";
        QTest::newRow("3100 %") << 31.0 << 1.0 << 24 << "";
        QTest::newRow("16 bits") << 1.0 << 1.0 << 16 << "";
        QTest::newRow("small texts") << 1.0 << 0.5 << 24 << "";
        QTest::newRow("not a number") << nan << 1.0 << 24 << scale.arg(u"nan"_s);
        QTest::newRow("infinite") << inf << 1.0 << 24 << scale.arg(u"inf"_s);
        QTest::newRow("none") << 0.0 << 1.0 << 24 << scale.arg(u"0"_s);
        QTest::newRow("negative") << -1.0 << 1.0 << 24 << scale.arg(u"-1"_s);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QTest::newRow("50 %") << 0.5 << 1.0 << 24 << "";
        QTest::newRow("75 %") << 0.75 << 1.0 << 24 << "";
        QTest::newRow("49 %") << 0.49 << 1.0 << 24 << scale.arg(u"0\\.49"_s);
#else
        QTest::newRow("75 %") << 0.75 << 1.0 << 24 << scale.arg(u"0\\.75"_s);
        QTest::newRow("99 %") << 0.99 << 1.0 << 24 << scale.arg(u"0\\.99"_s);
#endif
        QTest::newRow("3130 %") << 31.3 << 1.0 << 24 << scale.arg(u"31\\.3"_s);
        QTest::newRow("10000 %") << 100.0 << 1.0 << 24 << scale.arg(u"100"_s);
        QTest::newRow("tiny texts")
            << 1.0 << 0.3 << 24
            << u"^cannot draw its texts at a text size of 0\\.3 \\(QT_FONT_DPI=t\\)"_s;
        QTest::newRow("huge texts at 200 %")
            << 2.0 << 20.0 << 24 << u"^cannot draw its texts at a text size of 20 "_s;
        QTest::newRow("8 bits") << 1.0 << 1.0 << 8
                                << u"^cannot draw on a screen of 8 bits of colour: .*16 bits"_s;
        QTest::newRow("a scale too large beats the colours")
            << 40.0 << 1.0 << 8 << scale.arg(u"40"_s);
    }
    void screenProblem()
    {
        QFETCH(qreal, scale);
        QFETCH(qreal, textScale);
        QFETCH(int, depth);
        QFETCH(QString, problem);
        const QString found = ::screenProblem({scale, textScale, depth},
                                              {u"QT_SCALE_FACTOR=v"_s, u"QT_FONT_DPI=t"_s}, 525);
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(QRegularExpression(problem).match(found).hasMatch(), qPrintable(found));
    }

    void exceptionInAHandlerIsShownAndTheLoopGoesOn()
    {
        QString shown;
        bool closedBox = false;
        // The box is modal: look for it from a timer running inside its own loop.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
                closedBox = true;
            }
        });
        poll.start(20);

        Throwing faulty;
        QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
        // An event loop runs the whole time. It ends with 7 only from an event it handles once
        // the box is gone, with 1 if that never comes, and with Qt's 0 if the error ended the
        // application's loops.
        QEventLoop loop;
        QTimer afterTheBox;
        connect(&afterTheBox, &QTimer::timeout, this, [&] {
            if (closedBox && !QApplication::activeModalWidget())
                loop.exit(7);
        });
        afterTheBox.start(20);
        QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });

        QCOMPARE(loop.exec(), 7);
        QCOMPARE(shown, QStringLiteral("сломалось"));
    }

    // A handler that throws again while the box is up (as a paint handler under it would, on
    // every repaint) adds no second box: the later error goes to the log.
    void oneErrorBoxAtATime()
    {
        Throwing faulty;
        int mostBoxes = 0;
        bool throwingAgain = false;
        bool closedBox = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            mostBoxes = std::max(mostBoxes, errorBoxesShown());
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!throwingAgain) { // twice more, under the first box
                throwingAgain = true;
                QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
                QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
            } else if (faulty.thrown == 3) {
                box->accept();
                closedBox = true;
            }
        });
        poll.start(20);
        QTest::ignoreMessage(QtWarningMsg, "сломалось");
        QTest::ignoreMessage(QtWarningMsg, "сломалось");
        QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
        QVERIFY(QTest::qWaitFor([&] { return closedBox; }));
        QCOMPARE(mostBoxes, 1);
        QCOMPARE(errorBoxesShown(), 0);
    }
};

int main(int argc, char** argv)
{
    Application app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
