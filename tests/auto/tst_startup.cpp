// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"
#include "TestSupport.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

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
