// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutWindow.h"
#include "HelpTexts.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "ScriptedMainWindow.h"
#include "Startup.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>

namespace {

QString spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The credits, piece by piece.
QString expectedAboutText()
{
    return spaces(42) + QStringLiteral("\"Тумбарис v." TUMBARIS_SHORT_VERSION "\"") + spaces(101) +
           QStringLiteral("программу создал:") + spaces(87) + QStringLiteral("Бастрион") +
           spaces(92) + QStringLiteral("Tarmosk's soft") + spaces(126) +
           QStringLiteral("07.05.2006") + spaces(123) + spaces(76) + spaces(80) +
           QStringLiteral("Программа создана в среде Qt поздним вечером от нечего делать.") +
           spaces(142) + QStringLiteral("Спасибо, что воспользовались нашей продукцией.");
}

// Runs `open`, which must return with a modal window shown (the Help windows run no loop of
// their own), then `inspect` on that window; then closes it the way a user would.
void whileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect)
{
    open();
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    QVERIFY2(modal && modal->isVisible(), "no modal window is open");
    QVERIFY(QTest::qWaitForWindowExposed(modal));
    inspect(modal);
    if (modal)
        modal->close();
    QVERIFY(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }));
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<AboutWindow> about;
    ScriptedSource* source = nullptr;

    void clickDie()
    {
        QWidget* die = mainWindow->findChild<QWidget*>(QStringLiteral("die"));
        const QPoint at = die->mapTo(mainWindow.get(), die->rect().center());
        QTest::mouseClick(mainWindow->windowHandle(), Qt::LeftButton, {}, at);
    }
    QAction* action(const char* name)
    {
        return mainWindow->findChild<QAction*>(QLatin1String(name));
    }
    // A Help item as a screen reader finds it: a child of the Help menu.
    QAccessibleInterface* helpEntry(const char* name)
    {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(
            mainWindow->findChild<QMenu*>(QStringLiteral("helpMenu")));
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->object() == action(name))
                return menu->child(i);
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        failOnAnyWarning();
        QCoreApplication::setApplicationName(QStringLiteral("Tumbaris"));
        installFontSubstitutes();
        installRussianQtTranslations();
    }

    void init()
    {
        failOnAnyWarning();
        mainWindow = showScriptedMainWindow(source);
        about = std::make_unique<AboutWindow>(mainWindow.get());
        mainWindow->setAboutWindow(about.get());
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    }

    void cleanup()
    {
        about.reset(); // before its parent
        mainWindow.reset();
    }

    void contactsMessageIsOneLineOfItsPieces()
    {
        const ContactDetails contacts{QStringLiteral("+7 (000) 123-45-67"),
                                      QStringLiteral("Бастрион"), QStringLiteral("b@example.org"),
                                      QStringLiteral("www.example.org")};
        QCOMPARE(contactsMessage(contacts),
                 QStringLiteral("Если у Вас возникли вопросы, предложения, или Вам просто нечего "
                                "делать, Вы можете связаться с разработчиком по телефону: +7 (000) "
                                "123-45-67 Бастрион, или Ё-мейлу: b@example.org              кроме "
                                "того не забудьте посетить наш сайт - www.example.org"));
        // Markup and entities in the values are text like any other.
        const ContactDetails odd{QStringLiteral("<b>+7</b>"), QStringLiteral("Tom & Jerry"),
                                 QStringLiteral("<a href=\"x\">me</a>"), QStringLiteral("a&amp;b")};
        QCOMPARE(
            contactsMessage(odd),
            QStringLiteral("Если у Вас возникли вопросы, предложения, или Вам просто нечего "
                           "делать, Вы можете связаться с разработчиком по телефону: <b>+7</b> "
                           "Tom & Jerry, или Ё-мейлу: <a href=\"x\">me</a>              кроме "
                           "того не забудьте посетить наш сайт - a&amp;b"));
        const ContactDetails built = builtInContacts();
        QVERIFY(!built.phone.isEmpty() && !built.name.isEmpty() && !built.email.isEmpty() &&
                !built.site.isEmpty());
    }

    void contactsBoxIsTheStandardOne()
    {
        whileModal([&] { action("contactsAction")->trigger(); },
                   [&](QWidget* modal) {
                       auto* box = qobject_cast<QMessageBox*>(modal);
                       QVERIFY(box);
                       QCOMPARE(box->windowTitle(), QStringLiteral("Tumbaris"));
                       QCOMPARE(box->icon(), QMessageBox::NoIcon);
                       QCOMPARE(box->text(), contactsMessage(builtInContacts()));
                       QCOMPARE(box->textFormat(), Qt::PlainText);
                       QCOMPARE(box->buttons().size(), 1);
                       QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
                       QCOMPARE(box->windowModality(), Qt::ApplicationModal);
                       // It stands in the middle of the screen, yet the window system keeps it
                       // above the window it blocks.
                       QVERIFY(!box->parentWidget());
                       // Qt allows for a frame of up to 10 pixels across and 40 down.
                       const QPoint off =
                           box->geometry().center() - box->screen()->availableGeometry().center();
                       QCOMPARE_LE(qAbs(off.x()), 10);
                       QCOMPARE_LE(qAbs(off.y()), 40);
                       QCOMPARE(box->windowHandle()->transientParent(), mainWindow->windowHandle());
                       auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                       QVERIFY(label);
                       QCOMPARE(label->textFormat(), Qt::PlainText);
                       QCOMPARE_LE(label->width(), box->screen()->geometry().width() / 2);
                       // The main window takes no input meanwhile.
                       clickDie();
                       QCOMPARE(source->rolls(), 0);
                   });
        QVERIFY(mainWindow->isVisible());
    }

    void helpWindowsLiftThePressedDieAndShutOutTheDie_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Контакты") << QStringLiteral("contactsAction");
        QTest::newRow("Про программу") << QStringLiteral("aboutAction");
    }
    void helpWindowsLiftThePressedDieAndShutOutTheDie()
    {
        QFETCH(QString, item);
        auto* die = mainWindow->findChild<PictureBox*>(QStringLiteral("die"));
        QWidget* pressedDie = mainWindow->findChild<QWidget*>(QStringLiteral("pressedDie"));
        const QPoint onDie = die->mapTo(mainWindow.get(), die->rect().center());
        QTest::mousePress(mainWindow->windowHandle(), Qt::LeftButton, {}, onDie);
        QVERIFY(pressedDie->isVisible());
        whileModal([&] { action(qPrintable(item))->trigger(); },
                   [&](QWidget*) {
                       QVERIFY(!pressedDie->isVisible());
                       clickDie();
                       QAccessible::queryAccessibleInterface(die)->actionInterface()->doAction(
                           QAccessibleActionInterface::pressAction());
                       QCOMPARE(source->rolls(), 0);
                       QVERIFY(!pressedDie->isVisible());
                   });
        // The press the window cut short ends without a click.
        QTest::mouseRelease(mainWindow->windowHandle(), Qt::LeftButton, {}, onDie);
        QVERIFY(!pressedDie->isVisible());
        QCOMPARE(source->rolls(), 0);
        source->queue(0, 0);
        clickDie();
        QCOMPARE(source->rolls(), 1);
    }

    // A screen reader's press on a Help item gets its answer at once, with the window open.
    void helpItemsAnswerAScreenReaderAtOnce_data()
    {
        helpWindowsLiftThePressedDieAndShutOutTheDie_data();
    }
    void helpItemsAnswerAScreenReaderAtOnce()
    {
        QFETCH(QString, item);
        QAccessibleInterface* entry = helpEntry(qPrintable(item));
        QVERIFY(entry);
        QCOMPARE(entry->role(), QAccessible::MenuItem);
        QCOMPARE(entry->text(QAccessible::Name), action(qPrintable(item))->text());
        QCOMPARE(entry->parent()->object(),
                 mainWindow->findChild<QMenu*>(QStringLiteral("helpMenu")));
        QCOMPARE(entry->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        // Nothing may run the event loop inside the call: a timer that fires there would show it.
        bool loopRanInside = false;
        QObject scope; // takes the timer with it if the test ends early
        QTimer::singleShot(0, &scope, [&] { loopRanInside = true; });
        whileModal(
            [&] {
                entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QVERIFY(!loopRanInside);
            },
            [&](QWidget* modal) {
                QCOMPARE(modal == about.get(), item == QLatin1String("aboutAction"));
            });
    }

    // While a Help window is open, nothing in the main window acts, whichever way it is asked:
    // a screen reader's presses on the Help items, its show-menu on "Справка", its toggle of a
    // gender, its press on the die. The window looks no different meanwhile, and every control
    // works again, the focus where it was, once the Help window is closed.
    void helpWindowShutsOutEveryRequest_data()
    {
        helpWindowsLiftThePressedDieAndShutOutTheDie_data();
    }
    void helpWindowShutsOutEveryRequest()
    {
        QFETCH(QString, item);
        auto* male = mainWindow->findChild<QAbstractButton*>(QStringLiteral("maleButton"));
        auto* female = mainWindow->findChild<QAbstractButton*>(QStringLiteral("femaleButton"));
        auto* helpMenu = mainWindow->findChild<QMenu*>(QStringLiteral("helpMenu"));
        QAccessibleInterface* helpTitle =
            QAccessible::queryAccessibleInterface(mainWindow->menuBar())->child(0);
        QCOMPARE(helpTitle->object(), helpMenu->menuAction());
        const auto press = [](QObject* object, const QString& action) {
            QAccessible::queryAccessibleInterface(object)->actionInterface()->doAction(action);
        };
        male->setFocus();
        // How the controls look: the client area, and the menu bar's title. (Not the rest of the
        // menu bar, whose ends Wine 10's theme shades a little differently from one painting to
        // the next.)
        const auto controlsLook = [&] {
            const QRect title = mainWindow->menuBar()->actionGeometry(helpMenu->menuAction());
            return std::pair{mainWindow->centralWidget()->grab().toImage(),
                             mainWindow->menuBar()->grab(title).toImage()};
        };
        // ... while another window is active, as it is under a Help window.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        const auto looks = controlsLook();
        other.close();

        whileModal([&] { action(qPrintable(item))->trigger(); },
                   [&](QWidget* modal) {
                       QVERIFY(QTest::qWaitFor([&] { return !mainWindow->isActiveWindow(); }));
                       QVERIFY(controlsLook() == looks);
                       for (const char* name : {"contactsAction", "aboutAction"})
                           helpEntry(name)->actionInterface()->doAction(
                               QAccessibleActionInterface::pressAction());
                       QTest::keyClick(mainWindow.get(), Qt::Key_F10);
                       helpTitle->actionInterface()->doAction(
                           QAccessibleActionInterface::showMenuAction());
                       press(female, QAccessibleActionInterface::toggleAction());
                       press(mainWindow->findChild<PictureBox*>(QStringLiteral("die")),
                             QAccessibleActionInterface::pressAction());
                       // Whatever they set going through the event loop has run by now.
                       QCoreApplication::sendPostedEvents();
                       QCoreApplication::processEvents();
                       QCOMPARE(QApplication::activeModalWidget(), modal);
                       int shownWindows = 0;
                       for (QWidget* window : QApplication::topLevelWidgets())
                           shownWindows += window->isVisible();
                       QCOMPARE(shownWindows, 2);
                       QVERIFY(!helpMenu->isVisible());
                       QVERIFY(male->isChecked());
                       QCOMPARE(source->rolls(), 0);
                   });

        QCOMPARE(mainWindow->focusWidget(), male);
        dropGrabRemarks(); // the menu opens now
        helpTitle->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(QTest::qWaitFor([&] { return helpMenu->isVisible(); }));
        helpMenu->close();
        press(female, QAccessibleActionInterface::toggleAction());
        QVERIFY(female->isChecked());
        source->queue(0, 0);
        press(mainWindow->findChild<PictureBox*>(QStringLiteral("die")),
              QAccessibleActionInterface::pressAction());
        QCOMPARE(source->rolls(), 1);
    }

    // F10 opens the Help menu, where the arrow keys and Enter choose an item, as on Windows and
    // where Alt never reaches the window (a web browser keeps it).
    void f10OpensTheHelpMenu_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("title");
        QTest::newRow("Контакты") << 1 << QStringLiteral("Tumbaris");
        QTest::newRow("Про программу") << 2 << QStringLiteral("Про программу");
    }
    void f10OpensTheHelpMenu()
    {
        QFETCH(int, downs);
        QFETCH(QString, title);
        auto* helpMenu = mainWindow->findChild<QMenu*>(QStringLiteral("helpMenu"));
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        dropGrabRemarks(); // the menu opens now
        QTest::keyClick(mainWindow.get(), Qt::Key_F10);
        QVERIFY(QTest::qWaitFor([&] { return helpMenu->isVisible(); }));
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(helpMenu, Qt::Key_Down);
        whileModal([&] { QTest::keyClick(helpMenu, Qt::Key_Return); },
                   [&](QWidget* modal) { QCOMPARE(modal->windowTitle(), title); });
    }

    // Standard buttons and dialogs take Qt's own Russian texts ("OK" stays "OK" in Russian).
    void qtSpeaksRussian()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    }

    void aboutWindow()
    {
        QCOMPARE(about->objectName(), QStringLiteral("AboutWindow"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Про программу"));
        QCOMPARE(about->minimumSize(), QSize(525, 413));
        QCOMPARE(about->maximumSize(), QSize(525, 413));
        QCOMPARE(about->pos(), QPoint(264, 152));
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint && flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!about->isVisible());

        auto* emblem = about->findChild<PictureBox*>(QStringLiteral("emblem"));
        QVERIFY(emblem);
        QCOMPARE(emblem->geometry(), QRect(184, 16, 153, 177));
        QVERIFY(!emblem->isTransparent());
        QCOMPARE(emblem->pixmap().size(), QSize(150, 175));
        QFile jpeg(QStringLiteral(":/pictures/emblem.jpg"));
        QVERIFY(jpeg.open(QIODevice::ReadOnly));
        const QByteArray bytes = jpeg.readAll();
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        QVERIFY2(bytes.contains("\xFF\xC0") && !bytes.contains("\xFF\xC2"), "baseline JPEG");

        auto* label = about->findChild<QLabel*>(QStringLiteral("credits"));
        QVERIFY(label);
        QCOMPARE(label->geometry(), QRect(48, 216, 433, 177));
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(QString(label->text()).remove(QLatin1Char('\n')), expectedAboutText());
    }

    void aboutTextReadsAsACreditsBlock()
    {
        about->show(); // the credits are laid out for their first showing
        QVERIFY(QTest::qWaitForWindowExposed(about.get()));
        auto* label = about->findChild<QLabel*>(QStringLiteral("credits"));
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        const QFontMetrics metrics = label->fontMetrics();
        for (QString line : lines) { // trailing spaces hang unseen past the edge
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            QCOMPARE_LE(metrics.horizontalAdvance(line), label->width());
        }
        QCOMPARE_LE(lines.size() * metrics.lineSpacing(), label->height());
        // Every item starts a line of its own and stands alone on it, unless it is wider than the
        // label (as one is in the bitmap MS Sans Serif that Qt 6.8 finds in Wine 10): then its
        // words go on over the next lines.
        const QStringList items =
            expectedAboutText().split(QRegularExpression(" {2,}"), Qt::SkipEmptyParts);
        QCOMPARE(items.size(), 7);
        for (const QString& item : items) {
            const bool fits = metrics.horizontalAdvance(item) <= label->width();
            bool placed = false;
            for (qsizetype first = 0; first < lines.size() && !placed; ++first) {
                QString run = lines[first].trimmed();
                for (qsizetype next = first + 1;
                     !fits && run.size() < item.size() && next < lines.size(); ++next)
                    run += QLatin1Char(' ') + lines[next].trimmed();
                placed = run == item;
            }
            QVERIFY2(placed, qPrintable(item));
        }
    }

    void aboutIsModalAndComesBackWhereItWasLeft()
    {
        QPoint left;
        whileModal([&] { action("aboutAction")->trigger(); },
                   [&](QWidget* modal) {
                       QCOMPARE(modal, about.get());
                       QVERIFY(about->isModal());
                       QCOMPARE(about->windowHandle()->transientParent(),
                                mainWindow->windowHandle());
                       clickDie();
                       QCOMPARE(source->rolls(), 0);
                       about->move(300, 210);
                       left = about->pos();
                   });
        QVERIFY(!about->isVisible());
        QVERIFY(mainWindow->isVisible());

        whileModal([&] { action("aboutAction")->trigger(); },
                   [&](QWidget* modal) {
                       QCOMPARE(modal, about.get()); // the same window again
                       QCOMPARE(about->pos(), left);
                       QCOMPARE(about->findChild<QLabel*>(QStringLiteral("credits"))
                                    ->text()
                                    .remove(QLatin1Char('\n')),
                                expectedAboutText());
                   });
        source->queue(0, 0);
        clickDie();
        QCOMPARE(source->rolls(), 1); // input flows again once it is closed
    }

    void layOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "ab cd" << 10 << "ab cd";
        QTest::newRow("wrap at a single space") << "aaa bbb ccc" << 7 << "aaa bbb \nccc";
        QTest::newRow("word moves down") << "aaa bbbb" << 7 << "aaa \nbbbb";
        QTest::newRow("run carried as indent")
            << "abcdef" + spaces(6) + "gh" << 10 << "abcdef" + spaces(5) + "\n gh";
        QTest::newRow("run ends exactly at the edge")
            << "abcd" + spaces(6) + "ef" << 10 << "abcd" + spaces(6) + "\nef";
        QTest::newRow("run longer than the line")
            << "ab" + spaces(30) + "cd" << 10
            << "ab" + spaces(9) + "\n" + spaces(11) + "\n" + spaces(10) + "\ncd";
        QTest::newRow("word longer than the line") << "abcdefghijklmn" << 10 << "abcdefghij\nklmn";
        QTest::newRow("long word after text") << "ab abcdefghijkl" << 10 << "ab \nabcdefghij\nkl";
        QTest::newRow("item kept together") << "ab  cd ef" << 7 << "ab  \ncd ef";
        QTest::newRow("indent kept for an item that fits")
            << spaces(3) + "ab" << 10 << spaces(3) + "ab";
        QTest::newRow("empty") << "" << 10 << "";
    }
    void layOut()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        const QString laidOut = layOutKeepingIndents(
            text, width, [](QStringView s) { return static_cast<int>(s.size()); });
        QCOMPARE(laidOut, expected);
        QCOMPARE(QString(laidOut).remove(QLatin1Char('\n')), text);
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
