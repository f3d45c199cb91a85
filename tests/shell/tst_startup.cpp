// Start-up: the splash, the main menu above the background window, About, How to and End.
#include "shell/alap.h"
#include "shell/lesson.h"
#include "shell/navigation.h"
#include "shell/sobre.h"
#include "shell/ticker.h"
#include "support/testmodule.h"
#include "ui/clickablelabel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {
// Counts the paint events of the widget it watches.
struct PaintCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, while this process has read no picture yet: the menu bar's overflow arrow is not read when the
    // menu is made, and so no image-format plugin is loaded (they cost the main menu a tenth of its time).
    void startUpLoadsNoImagePlugin()
    {
        Ticker::HeldClock clock;
        TestModule t;
        t.m.navigation().startUp();
        clock.advance(800);
        QVERIFY(openWindow(QStringLiteral("alap")));
        auto* menu = qobject_cast<QMainWindow*>(openWindow(QStringLiteral("alap")));
        QVERIFY(menu && menu->menuBar());
        QCoreApplication::processEvents();
#ifdef Q_OS_LINUX
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY2(!mapped.contains("/imageformats/"), "an image-format plugin is loaded");
#endif
    }

    // The arrow, when it is drawn, is Fusion's own, in both directions.
    void menuBarOverflowArrowIsFusions_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
        QTest::newRow("horizontal, right to left")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight;
    }
    void menuBarOverflowArrowIsFusions()
    {
        QFETCH(int, which);
        QFETCH(Qt::LayoutDirection, direction);
        // Set before the icons and the bar are made, because the horizontal arrow is chosen by the
        // direction in force at that moment.
        QApplication::setLayoutDirection(direction);
        // A separate Fusion style to compare with. The factory hands over ownership, so the smart
        // pointer deletes it.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QMenuBar bar;
        const auto pixmap = QStyle::StandardPixmap(which);
        const QIcon ours = QApplication::style()->standardIcon(pixmap, nullptr, &bar);
        const QIcon theirs = fusion->standardIcon(pixmap, nullptr, &bar);
        // The bar's button uses the horizontal arrow in every row, also when the row itself asks
        // about the vertical one, so it needs an expected icon of its own.
        const QIcon barsOwn = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
        // Drawn after the direction has changed, it is still the one of the moment it was made.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // Checked first, because two empty icons would agree in every comparison that follows.
        QVERIFY(!ours.isNull());
        QCOMPARE(ours.availableSizes(), theirs.availableSizes());
        for (int side : {12, 16, 24})
            QCOMPARE(ours.pixmap(side).toImage(), theirs.pixmap(side).toImage());
        // The menu bar's own button carries it.
        auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        // The name is the one Qt gives the button inside QMenuBar; a null here means that the bar
        // no longer has a button of that name.
        QVERIFY(extension);
        QCOMPARE(extension->icon().pixmap(16).toImage(), barsOwn.pixmap(16).toImage());
    }

    void splashThenMenuAfter800ms()
    {
        Ticker::HeldClock clock;
        TestModule t;
        t.m.navigation().startUp();
        QCOMPARE(t.m.crlf, QStringLiteral("\r\n"));
        auto* splash = qobject_cast<sobre*>(openWindow(QStringLiteral("sobre")));
        QVERIFY(splash);
        QVERIFY(Module1::isTopMost(splash));
        // The hourglass, once the splash has painted (the pointer is not read before the first pixels).
        QTRY_COMPARE_WITH_TIMEOUT(splash->cursor().shape(), Qt::WaitCursor, 400);
        QVERIFY(!splash->Command1->isVisible());
        QVERIFY(!splash->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(splash->Image1->pixmap().toImage(), splash->frames[0]->pixmap().toImage());
        clock.advance(799);
        QVERIFY(!openWindow(QStringLiteral("alap")));
        clock.advance(1);
        QVERIFY(openWindow(QStringLiteral("alap")));
        QTRY_VERIFY(!openWindow(QStringLiteral("sobre")));
        QCOMPARE(t.m.seen, 1);
        QWidget* background = openWindow(QStringLiteral("hatter"));
        QVERIFY(background);
        QVERIFY(background->windowState() & Qt::WindowMaximized);
        QVERIFY(!Module1::isTopMost(background));
        QCOMPARE(background->windowTitle(), QStringLiteral(u"   L U M B Ó  !"));
        auto* menu = openWindow(QStringLiteral("alap"));
        QCOMPARE(menu->windowTitle(), QStringLiteral(u"  Lumbó!  ---  6. lecke"));
        QVERIFY(Module1::isTopMost(menu));
    }

    // A frame every 700 ms, for as long as the window is up.
    void animationCyclesThreeFrames()
    {
        Ticker::HeldClock clock;
        TestModule t;
        t.m.seen = 1;
        t.m.navigation().about();
        auto* about = qobject_cast<sobre*>(openWindow(QStringLiteral("sobre")));
        QVERIFY(about);
        QImage frames[3];
        for (int i = 0; i < 3; ++i)
            frames[i] = about->frames[i]->pixmap().toImage();
        QVERIFY(frames[0] != frames[1] && frames[1] != frames[2] && frames[0] != frames[2]);
        QCOMPARE(about->Image1->pixmap().toImage(), frames[0]);
        for (int step = 1; step <= 4; ++step) {
            clock.advance(699);
            QCOMPARE(about->Image1->pixmap().toImage(), frames[(step - 1) % 3]);
            clock.advance(1);
            QCOMPARE(about->Image1->pixmap().toImage(), frames[step % 3]);
        }
        QVERIFY(about->Timer2.isActive());
    }

    void aboutRequestReusesTheOpenWindow()
    {
        TestModule t;
        t.m.seen = 1;
        t.m.navigation().about();
        QWidget* first = openWindow(QStringLiteral("sobre"));
        auto* about = qobject_cast<sobre*>(first);
        QVERIFY(about);
        QVERIFY(about->Command1->isVisible());
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
        // Opened as About, the window has its button and an ordinary pointer, and the timer that
        // would end a splash does not run.
        QVERIFY(!about->Timer1.isActive());
        t.m.navigation().about();
        // The second request must bring back the same object. The count is checked too, since a
        // second window could stand beside the one that was found.
        QCOMPARE(openWindow(QStringLiteral("sobre")), first);
        QCOMPARE(windowCount(QStringLiteral("sobre")), 1);
        QTest::mouseClick(about->Command1, Qt::LeftButton);
        QTRY_VERIFY(!openWindow(QStringLiteral("sobre")));
    }

    void aboutDuringTheSplashStopsTheTimer()
    {
        Ticker::HeldClock clock;
        TestModule t;
        t.m.navigation().startUp();
        t.m.navigation().about();
        auto* about = qobject_cast<sobre*>(openWindow(QStringLiteral("sobre")));
        QVERIFY(about->Command1->isVisible());
        PaintCounter paints;
        about->installEventFilter(&paints);
        clock.advance(1000);
        QVERIFY(!openWindow(QStringLiteral("alap")));
        // The splash's hourglass, due at its first paint, does not come over the About window's arrow.
        QTRY_VERIFY(paints.count > 0);
        QCoreApplication::processEvents();
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    }

    // The About picture during the splash: the About message stays up as long as the learner reads it,
    // the splash's timer waits for it, and then the menu follows.
    void aboutMessageDuringTheSplash()
    {
        Ticker::HeldClock clock;
        TestModule t;
        t.m.navigation().startUp();
        auto* splash = qobject_cast<sobre*>(openWindow(QStringLiteral("sobre")));
        QVERIFY(splash);
        QPointer<sobre> alive = splash;
        bool splashWhileOpen = false;
        bool menuWhileOpen = true;
        t.messages.onShow = [&](const RecordingMessages::Shown&) {
            // Read for longer than the splash's 800 ms, deferred deletes included.
            clock.advance(1200);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            splashWhileOpen = alive && alive->isVisible();
            menuWhileOpen = openWindow(QStringLiteral("alap")) != nullptr;
        };
        QTest::mouseClick(splash->Image2, Qt::LeftButton);
        QCOMPARE(t.messages.log.size(), 1);
        QCOMPARE(t.messages.last().askerName, QStringLiteral("sobre"));
        QVERIFY(splashWhileOpen);
        QVERIFY(!menuWhileOpen);
        QTRY_VERIFY(openWindow(QStringLiteral("alap")));
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(t.m.seen, 1);
    }

    // The splash has no close box, but window managers may draw one: a close that the program does not
    // make itself is refused during the splash. The About window closes.
    void splashRefusesAClose()
    {
        Ticker::HeldClock clock;
        TestModule t;
        t.m.navigation().startUp();
        QPointer<QWidget> splash = openWindow(QStringLiteral("sobre"));
        QVERIFY(splash);
        QVERIFY(!splash->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(splash && splash->isVisible());
        clock.advance(800);
        QVERIFY(openWindow(QStringLiteral("alap")));
        QTRY_VERIFY(splash.isNull());

        t.m.navigation().about();
        QPointer<QWidget> about = openWindow(QStringLiteral("sobre"));
        QVERIFY(about);
        QVERIFY(about->close());
        QTRY_VERIFY(about.isNull());
    }

    // The background window as the learner left it with its title bar: the menu's load brings it
    // forward without maximising it again, and a minimised one comes back as it was.
    void backgroundStaysAsTheLearnerLeftIt_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<Qt::WindowStates>("expected");
        // Expected once the menu has been loaded again. A window set back to normal size stays so;
        // a minimised one was maximised before, so it must return to that state, neither minimised
        // nor normal.
        QTest::newRow("restored") << false << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("minimised") << true << Qt::WindowStates(Qt::WindowMaximized);
    }
    void backgroundStaysAsTheLearnerLeftIt()
    {
        QFETCH(bool, minimise);
        QFETCH(Qt::WindowStates, expected);
        TestModule t;
        auto* menu = qobject_cast<alap*>(t.m.navigation().open(QStringLiteral("alap")));
        QPointer<QWidget> background = openWindow(QStringLiteral("hatter"));
        QVERIFY(background);
        QCOMPARE(background->windowState(), Qt::WindowStates(Qt::WindowMaximized));
        if (minimise)
            background->showMinimized();
        else
            background->showNormal();
        // A round trip that loads the menu a second time: row 5 opens exercise 4, and its Command3
        // leads back to the menu. The background must be the same object throughout, which the
        // QPointer from before the trip confirms.
        QTest::mouseClick(menu->buttons[5], Qt::LeftButton);
        auto* exercise = openWindow(QStringLiteral("ex06d4"));
        QVERIFY(exercise);
        QTest::mouseClick(child<QPushButton>(exercise, QStringLiteral("Command3")), Qt::LeftButton);
        QVERIFY(openWindow(QStringLiteral("alap")));
        QCOMPARE(openWindow(QStringLiteral("hatter")), background.data());
        QCOMPARE(background->windowState(), expected);
    }

    // End while a box of the menu's own is open: the menu goes only once the box has closed.
    void endWhileABoxIsOpen()
    {
        TestModule t;
        QPointer<alap> menu = qobject_cast<alap*>(t.m.navigation().open(QStringLiteral("alap")));
        bool menuWhileOpen = false;
        // Runs while the How to box is open. End is clicked under it, and the pending deletes are
        // sent so that a menu deleted too early would already be gone when the flag is set.
        t.messages.onShow = [&](const RecordingMessages::Shown&) {
            menu->Command1->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            menuWhileOpen = !menu.isNull();
        };
        menu->mnuHow->trigger();
        QVERIFY(menuWhileOpen);
        QCOMPARE(t.quits, 1);
        // With the box closed, the menu and the background both go, and the quit is counted once
        // in spite of the delay.
        for (const char* name : {"alap", "hatter"})
            QTRY_COMPARE(windowCount(QLatin1String(name)), 0);
    }

    void aboutMessage()
    {
        TestModule t;
        t.m.seen = 1;
        t.m.navigation().about();
        auto* about = qobject_cast<sobre*>(openWindow(QStringLiteral("sobre")));
        QTest::mouseClick(about->Image2, Qt::LeftButton);
        QCOMPARE(t.messages.log.size(), 1);
        const auto& shown = t.messages.last();
        QCOMPARE(shown.caption, QStringLiteral(u"About Lumbó!"));
        QCOMPARE(shown.icon, Messages::Icon::Information);
        // Split at the line ends, the message must give six parts: three lines of text, with empty
        // ones at 1 and 3, and the contact address alone in part 5, pushed in by 49 spaces.
        const QStringList parts = shown.text.split(QStringLiteral("\r\n"));
        QCOMPARE(parts.size(), 6);
        QVERIFY(parts[0].startsWith(QStringLiteral("     This program is the first trial version")));
        QCOMPARE(parts[1], QString());
        QCOMPARE(parts[2],
                 QStringLiteral("     More about the package and its other components: https://lumbo.example.org"));
        QCOMPARE(parts[3], QString());
        QVERIFY(parts[4].endsWith(QStringLiteral("Please contact the author:  ")));
        QCOMPARE(parts[5], QString(49, u' ') + QStringLiteral("lumbo@example.org"));
        QCOMPARE(about->Label4->text(), QStringLiteral(u"The Lumbó authors\n2026"));
    }

    void menuHowTo()
    {
        TestModule t;
        auto* menu = qobject_cast<alap*>(t.m.navigation().open(QStringLiteral("alap")));
        menu->mnuHow->trigger();
        QCOMPARE(t.messages.last().caption, QStringLiteral(u"  Lumbó!  ---  6. lecke     How to ..."));
        QCOMPARE(t.messages.last().icon, Messages::Icon::Information);
        QCOMPARE(t.messages.last().text,
                 QStringLiteral(u"Select the exercise you want to work with by clicking on its number. (All of them "
                                u"correspond to those in the part D of  \"Szóforgó\".)"));
    }

    void endLeavesNoWindow()
    {
        TestModule t;
        auto* menu = qobject_cast<alap*>(t.m.navigation().open(QStringLiteral("alap")));
        // Opened only so that End has a third window to close besides the menu and the background.
        t.m.navigation().about();
        QVERIFY(openWindow(QStringLiteral("sobre")));
        QTest::mouseClick(menu->Command1, Qt::LeftButton);
        QCOMPARE(t.quits, 1);
        for (const char* name : {"alap", "sobre", "hatter"})
            QTRY_COMPARE(windowCount(QLatin1String(name)), 0);
    }

    void titleBarCloseRunsNoStep()
    {
        TestModule t;
        QWidget* menu = t.m.navigation().open(QStringLiteral("alap"));
        // Closing by the title bar is not the same as End: the menu goes, but the background stays
        // and no quit is asked for.
        menu->close();
        QTRY_COMPARE(windowCount(QStringLiteral("alap")), 0);
        QVERIFY(openWindow(QStringLiteral("hatter")));
        QCOMPARE(t.quits, 0);
    }

    void menuRowsOpenTheirExercise_data()
    {
        // The button is found by its object name and then checked by its caption. A drill of -1
        // marks a row whose window has no variants, so the number is not compared.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("drill");
        // clang-format off
        QTest::newRow("1/a") << "AniButton1" << "&1a" << "ex06d1" << 0;
        QTest::newRow("1/b") << "AniPushButton1" << "1&b" << "ex06d1" << 1;
        QTest::newRow("2") << "AniPushButton2" << "&2" << "ex06d2" << -1;
        QTest::newRow("3/a") << "AniPushButton3" << "3&a" << "ex06d1" << 2;
        QTest::newRow("3/b") << "AniPushButton4" << "&3b" << "ex06d1" << 3;
        QTest::newRow("4") << "AniPushButton5" << "&4" << "ex06d4" << -1;
        QTest::newRow("5") << "AniPushButton6" << "&5" << "ex06d5" << -1;
        QTest::newRow("6") << "AniPushButton7" << "&6" << "ex06d6" << -1;
        // clang-format on
    }

    void menuRowsOpenTheirExercise()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(int, drill);
        TestModule t;
        // Row 1/a expects 0 and so starts from 3; all others start from 0. For 1/b the value must
        // go from 0 to 1, which a row that leaves the number alone cannot achieve.
        t.m.drill = drill == 0 ? 3 : 0; // another variant than the row's, so the row must set it
        QWidget* menu = t.m.navigation().open(QStringLiteral("alap"));
        auto* row = menu->findChild<QPushButton*>(button);
        QVERIFY(row);
        QCOMPARE(row->text(), caption);
        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(openWindow(window));
        // The exercise is there at once, but the menu is deleted later from the event loop and so
        // has to be waited for.
        QTRY_COMPARE(windowCount(QStringLiteral("alap")), 0);
        if (drill >= 0)
            QCOMPARE(t.m.drill, drill);
    }

    // The menu of both lessons: a row for each row of the lesson, its button and instruction named and
    // worded as the row says, its description below; the button opens the row's exercise, and so does the
    // instruction of a row whose instruction opens it.
    void menuRowsOfEveryLesson_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byInstruction");
        for (const QString& lesson : lessonNames()) {
            const Lesson& l = lessonNamed(lesson);
            for (int r = 0; r < l.count(); ++r) {
                QTest::addRow("%s, row %d", qPrintable(lesson), r + 1) << lesson << r << false;
                if (l.rows[r].labelOpens)
                    QTest::addRow("%s, row %d, instruction", qPrintable(lesson), r + 1) << lesson << r << true;
            }
        }
    }
    void menuRowsOfEveryLesson()
    {
        QFETCH(QString, lesson);
        QFETCH(int, row);
        QFETCH(bool, byInstruction);
        const Lesson& l = lessonNamed(lesson);
        TestModule t(l);
        auto* menu = qobject_cast<alap*>(t.m.navigation().open(QStringLiteral("alap")));
        QVERIFY(menu);
        QCOMPARE(menu->buttons.size(), l.count());
        const LessonRow& r = l.rows[row];
        QCOMPARE(menu->buttons[row]->objectName(), r.menuButton);
        QCOMPARE(menu->buttons[row]->text(), r.caption);
        QCOMPARE(menu->instructions[row]->objectName(), r.menuLabel);
        QCOMPARE(menu->instructions[row]->text(), r.instruction);
        QCOMPARE(menu->Label9[row]->text(), r.description);
        if (byInstruction)
            QTest::mouseClick(menu->instructions[row], Qt::LeftButton);
        else
            QTest::mouseClick(menu->buttons[row], Qt::LeftButton);
        QVERIFY(openWindow(r.window));
        QTRY_COMPARE(windowCount(QStringLiteral("alap")), 0);
        if (r.variant >= 0)
            QCOMPARE(t.m.drill, r.variant);
    }

    void label5OpensExercise4()
    {
        TestModule t;
        auto* menu = qobject_cast<alap*>(t.m.navigation().open(QStringLiteral("alap")));
        // The instruction beside a row works like its button: number 5 here opens the same
        // exercise 4 as number 5 of the menu's buttons.
        QTest::mouseClick(menu->instructions[5], Qt::LeftButton);
        QVERIFY(openWindow(QStringLiteral("ex06d4")));
        QTRY_COMPARE(windowCount(QStringLiteral("alap")), 0);
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
