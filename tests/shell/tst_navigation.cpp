// Moving between windows: every exercise window's navigation bar, Close, On Top and How to, in lesson 6
// and in the test lesson (the rows with a lesson column).
#include "lesson06/ex06d1.h"
#include "lesson06/lesson06.h"
#include "shell/exercisewindow.h"
#include "shell/navigation.h"
#include "support/testlesson.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"
#include "ui/twips.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// The windows of a lesson.
QStringList windowsOf(const Lesson& lesson)
{
    // Names are listed in the lesson's own order, which is the order the generated test rows
    // follow.
    QStringList out;
    for (const LessonWindow& window : lesson.windows)
        out.append(window.name);
    return out;
}
// Filled during static initialisation, so lesson06() has to work before main() has created the
// application object.
const QStringList exerciseWindows = windowsOf(lesson06());

// The windows whose drill keeps a log of the right answers.
const QStringList windowsWithLog{QStringLiteral("ex06d1"), QStringLiteral("ex06d4"), QStringLiteral("proba1"),
                                 QStringLiteral("proba2")};

// The program caption of a lesson, before any window adds its suffix.
QString plainTitleOf(const Lesson& lesson)
{
    // The same form as the title that texts() makes: two blanks, the name, three hyphens between
    // double blanks, then the lesson's title.
    return QStringLiteral(u"  Lumbó!  ---  ") + lesson.title;
}

// The rows whose navigation buttons a window of the lesson disables: its own, and of the word drill's
// rows the variant that drill runs.
QList<int> ownRows(const Lesson& lesson, const QString& window, int drill)
{
    QList<int> out;
    // A negative variant marks a row that stands for its whole window. Otherwise the variant must
    // match the running drill: with drill 1, the word drill's row of variant 1 counts and those of
    // its other variants do not.
    for (int r = 0; r < lesson.count(); ++r)
        if (lesson.rows[r].window == window && (lesson.rows[r].variant < 0 || lesson.rows[r].variant == drill))
            out.append(r);
    return out;
}
// Lesson 6's navigation captions in bar order, so a position here is also the button number used
// in the rows below. The ampersand marks the shortcut letter and is part of what text() returns,
// so it must be kept for the comparisons to match.
const QStringList captions{QStringLiteral("&1a"), QStringLiteral("1&b"), QStringLiteral("&2"), QStringLiteral("3&a"),
                           QStringLiteral("&3b"), QStringLiteral("&4"),  QStringLiteral("&5"), QStringLiteral("&6")};
// Written out in full and not taken from plainTitleOf(), so that the lesson 6 tests do not rely on
// the lesson's own data for the expected caption.
const QString plainTitle = QStringLiteral(u"  Lumbó!  ---  6. lecke");

// Opens a window by name and activates it, because the focus checks need an active window. The
// cast gives null for a window that is not an ExerciseWindow, so the menu has to be opened through
// navigation() directly.
ExerciseWindow* openFresh(TestModule& t, const QString& name)
{
    auto* window = qobject_cast<ExerciseWindow*>(t.m.navigation().open(name));
    activate(window);
    return window;
}

// Finds a button of the navigation bar by its exact caption, ampersand included. The limit on y()
// keeps to the top strip of the window, so a button with the same caption lower down is not taken
// for it.
QPushButton* navButton(QWidget* window, const QString& caption)
{
    for (auto* button : window->findChildren<QPushButton*>())
        if (button->text() == caption && button->y() < 40)
            return button;
    // The test fails and goes on with a hidden stand-in, as child() does.
    QTest::qFail(qPrintable(QStringLiteral("no navigation button ") + caption), __FILE__, __LINE__);
    // Owned by the window and deleted with it. It lets callers use the result without a null check
    // after the failure has been recorded.
    auto* standIn = new QPushButton(window);
    standIn->hide();
    return standIn;
}

// Walks the captions and not the window's children, so the result is in bar order and can be
// compared with a plain list. It knows lesson 6's captions only; windows of the other lesson are
// checked through navButtons.
QStringList disabledNavButtons(QWidget* window)
{
    QStringList out;
    for (const QString& caption : captions)
        if (!navButton(window, caption)->isEnabled())
            out.append(caption);
    return out;
}

} // namespace

// Drives real windows through TestModule and checks which window is open, what it shows and where
// the focus is. Most tests open a window by name, click or trigger something in it, then look for
// the result by name with openWindow(). A window that is left is deleted later from the event
// loop, so the tests hold it in a QPointer and wait with QTRY_VERIFY until the pointer is null.
class TestNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Crosses each exercise window of lesson 6 with the eight buttons of its bar. The expected
    // suffix, heading and badge depend on the button alone, apart from the cases handled in the
    // loop.
    void navigationBar_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("heading");
        // The text expected in the word drill's Label3; an empty one means that the label must be
        // hidden.
        QTest::addColumn<QString>("badge");

        struct Target
        {
            const char* window;
            const char* suffix;
            const char16_t* heading;
            const char16_t* badge;
        };
        // Indexed like captions: entry 3 is what the "3&a" button leads to. Four entries name
        // ex06d1, since that one window runs four drills.
        const Target fromOutside[8] = {
            {"ex06d1", " 1/a.", u"1/a. Put in the correct plural suffixes:", u""},
            {"ex06d1", " 1/b.", u"1/b. Put in the correct plural suffixes:", u""},
            {"ex06d2", ": 2", u"2. Put in the right (plural) suffixes.", u""},
            {"ex06d1", " 3/a.", u"3/a. Put in the correct suffixes:", u"-ból/-ből"},
            {"ex06d1", " 3/b.", u"3/b. Put in the correct suffixes:", u"-ról/-ről"},
            {"ex06d4", ": 4.", u"4.  Put the sentences into the plural.", u""},
            {"ex06d5", ": 5.", u"5. Put in the right suffixes.", u""},
            {"ex06d6", ": 6.", u"6. Put in the right suffixes.", u""},
        };
        for (const QString& origin : exerciseWindows) {
            for (int b = 0; b < 8; ++b) {
                // A copy, so that the heading changed below holds for this row only and the table
                // keeps its value for the other origins.
                Target target = fromOutside[b];
                // Pressed inside the word drill itself, 3/a gives a heading with two blanks before
                // "suffixes"; reached from another window it has one.
                if (origin == QLatin1String("ex06d1") && b == 3)
                    target.heading = u"3/a. Put in the correct  suffixes:"; // switched in place
                // The word drill is exempt because its other variants stay enabled: from 1/b, the
                // buttons for 1/a, 3/a and 3/b can all be clicked.
                if (origin == QLatin1String(target.window) && origin != QLatin1String("ex06d1"))
                    continue; // the window's own button is disabled
                QTest::addRow("%s %s", qPrintable(origin), qPrintable(QString(captions[b]).remove(u'&')))
                    << origin << b << QString::fromLatin1(target.window) << QString::fromLatin1(target.suffix)
                    << QString::fromUtf16(target.heading) << QString::fromUtf16(target.badge);
            }
        }
    }
    void navigationBar()
    {
        QFETCH(QString, origin);
        QFETCH(int, button);
        QFETCH(QString, target);
        QFETCH(QString, suffix);
        QFETCH(QString, heading);
        QFETCH(QString, badge);

        TestModule t;
        // The word drill starts in 1/b so that every variant button is a real switch.
        if (origin == QLatin1String("ex06d1"))
            t.m.drill = button == 1 ? 0 : 1;
        ExerciseWindow* from = openFresh(t, origin);
        // Turns null when the window is deleted, which a plain pointer could not show.
        QPointer<ExerciseWindow> old = from;
        QTest::mouseClick(navButton(from, captions[button]), Qt::LeftButton);

        auto* to = qobject_cast<ExerciseWindow*>(openWindow(target));
        QVERIFY(to);
        // Within the word drill the same window must be reused. Otherwise the old window has to be
        // deleted, which may happen only once the event loop runs, hence the QTRY.
        if (origin == target)
            QCOMPARE(to, from);
        else
            QTRY_VERIFY(old.isNull());
        // The suffix must follow the plain title and not the one left by the previous window:
        // going from 4 to 5 has to end in ": 5.", not in ": 4.: 5.". The module's title is checked
        // too, since it is what the message boxes use as their caption.
        QCOMPARE(to->windowTitle(), plainTitle + suffix);
        QCOMPARE(t.m.title, plainTitle + suffix);
        // One entry exactly: the button just pressed is disabled, and the previous window's or
        // variant's button is enabled again.
        QCOMPARE(disabledNavButtons(to), QStringList{captions[button]});
        QCOMPARE(to->Label2->text(), heading);
        if (target == QLatin1String("ex06d1")) {
            auto* label3 = child<QLabel>(to, QStringLiteral("Label3"));
            QCOMPARE(label3->isVisible(), !badge.isEmpty());
            if (!badge.isEmpty())
                QCOMPARE(label3->text(), badge);
            // The list is indexed by button. The -1 fills the place of button 2, which leads to
            // ex06d2 and so does not reach this line.
            QCOMPARE(t.m.drill, QList<int>({0, 1, -1, 2, 3}).at(button));
        }
        QVERIFY(Module1::isTopMost(to));
        QVERIFY(to->mnuOntop->isChecked());
        // Moving from one exercise to another must not bring the menu up on the way.
        QCOMPARE(windowCount(QStringLiteral("alap")), 0);
    }

    // Every button of every window's navigation bar, in both lessons: it opens its row's window (the word
    // drill's variants switch in place), which disables the buttons of its own rows, names each button as
    // the lesson says and carries the lesson's caption.
    void everyButtonOpensItsRow_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<int>("row");
        for (const QString& name : lessonNames()) {
            const Lesson& lesson = lessonNamed(name);
            // Rows whose button is disabled at the start are left out, as a click on them would do
            // nothing. The 0 passed to ownRows() is the variant a fresh module starts with,
            // because the test body does not set drill. The row name counts from 1, the data from
            // 0.
            for (const QString& origin : windowsOf(lesson))
                for (int r = 0; r < lesson.count(); ++r)
                    if (!ownRows(lesson, origin, 0).contains(r))
                        QTest::addRow("%s, %s, row %d", qPrintable(name), qPrintable(origin), r + 1)
                            << name << origin << r;
        }
    }
    void everyButtonOpensItsRow()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, origin);
        QFETCH(int, row);
        const Lesson& l = lessonNamed(lesson);
        TestModule t(l);
        ExerciseWindow* from = openFresh(t, origin);
        QVERIFY(from);
        QPointer<ExerciseWindow> old = from;
        // One button for each row of the lesson, in the same order; this is what allows the row
        // number to index navButtons here.
        QCOMPARE(from->navButtons.size(), l.count());
        QVERIFY(from->navButtons[row]->isEnabled());
        QTest::mouseClick(from->navButtons[row], Qt::LeftButton);

        const LessonRow& target = l.rows[row];
        auto* to = qobject_cast<ExerciseWindow*>(openWindow(target.window));
        QVERIFY(to);
        if (target.window == origin)
            QCOMPARE(to, from);
        else
            QTRY_VERIFY(old.isNull());
        // Only rows with a variant say anything about drill; for the others its value is not
        // checked.
        if (target.variant >= 0)
            QCOMPARE(t.m.drill, target.variant);
        // Only the beginning is compared, since the suffix differs from window to window; the
        // exact suffixes of lesson 6 are checked in navigationBar().
        QVERIFY(to->windowTitle().startsWith(plainTitleOf(l)));
        QCOMPARE(t.m.title, to->windowTitle());
        QList<int> disabled;
        for (int r = 0; r < to->navButtons.size(); ++r) {
            QCOMPARE(to->navButtons[r]->text(), l.rows[r].caption);
            // The object name depends on the window as well as on the row, so it is asked for with
            // the window now open, not with the origin.
            QCOMPARE(to->navButtons[r]->objectName(), l.navName(r, target.window));
            if (!to->navButtons[r]->isEnabled())
                disabled.append(r);
        }
        // Uses the drill after the click, so when a variant was switched in place the disabled
        // button must have moved with it.
        QCOMPARE(disabled, ownRows(l, target.window, t.m.drill));
        QVERIFY(Module1::isTopMost(to));
        QCOMPARE(windowCount(QStringLiteral("alap")), 0);
    }

    // A navigation asked while a box of the asking window's own is open waits for the box, so that the
    // window is not deleted under it; then it runs.
    void navigationFromABoxWaits_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("&5") << QStringLiteral("&5") << QStringLiteral("ex06d5");
        QTest::newRow("&1a") << QStringLiteral("&1a") << QStringLiteral("ex06d1");
        QTest::newRow("Close") << QStringLiteral("Clos&e") << QStringLiteral("alap");
    }
    void navigationFromABoxWaits()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        TestModule t;
        QPointer<ExerciseWindow> window = openFresh(t, QStringLiteral("ex06d4"));
        // Both flags start at the value that fails the test, so it cannot pass if the box was
        // never shown and the callback below never ran.
        bool windowWhileOpen = false;
        bool targetWhileOpen = true;
        // Runs while the recorded box counts as open, inside the trigger() call further down, and
        // asks for the navigation from there.
        t.messages.onShow = [&](const RecordingMessages::Shown&) {
            if (button == QLatin1String("Clos&e"))
                window->Command3->click();
            else
                navButton(window, button)->click();
            // Carries out any pending deleteLater() at once. If the navigation had already let the
            // window go, it would be destroyed here, and the QPointer tested on the next line
            // would be null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            windowWhileOpen = window && window->isVisible();
            targetWhileOpen = openWindow(target) != nullptr;
        };
        // Returns only after the callback has run, so both flags are settled when they are
        // checked.
        window->mnuHow->trigger();
        QVERIFY(windowWhileOpen);
        QVERIFY(!targetWhileOpen);
        // The postponed navigation needs the event loop to run, so the target is waited for. The
        // count at the end makes sure that it was opened once and not twice.
        QTRY_VERIFY(openWindow(target));
        QTRY_VERIFY(window.isNull());
        QCOMPARE(windowCount(target), 1);
    }

    // A window that has been unloaded opens nothing more: a second click that reaches it before it is
    // gone (keys typed while the program is busy) is dropped.
    void anUnloadedWindowOpensNothing_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("first"); // a navigation caption, "close" for the title-bar close box
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("opened"); // the one window open afterwards, "" for none
        QTest::newRow("menu: 1b then 1a")
            << QStringLiteral("alap") << QStringLiteral("1&b") << QStringLiteral("&1a") << QStringLiteral("ex06d1");
        // In each row the first press decides: 4 then 5 must leave ex06d4 open, with no trace of
        // the second.
        QTest::newRow("menu: 4 then 5") << QStringLiteral("alap") << QStringLiteral("&4") << QStringLiteral("&5")
                                        << QStringLiteral("ex06d4");
        QTest::newRow("ex06d1: 4 then 5")
            << QStringLiteral("ex06d1") << QStringLiteral("&4") << QStringLiteral("&5") << QStringLiteral("ex06d4");
        // 3/b is a variant of the word drill, so the window expected is ex06d1.
        QTest::newRow("ex06d2: 3b then 6")
            << QStringLiteral("ex06d2") << QStringLiteral("&3b") << QStringLiteral("&6") << QStringLiteral("ex06d1");
        QTest::newRow("ex06d4: Close twice") << QStringLiteral("ex06d4") << QStringLiteral("Clos&e")
                                             << QStringLiteral("Clos&e") << QStringLiteral("alap");
        // The close box opens no menu, unlike the Close button in the row above, and the late
        // click on 2 must not open anything either.
        QTest::newRow("ex06d5: closed, then 2")
            << QStringLiteral("ex06d5") << QStringLiteral("close") << QStringLiteral("&2") << QString();
    }
    void anUnloadedWindowOpensNothing()
    {
        QFETCH(QString, origin);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, opened);
        TestModule t;
        // Held as a plain QWidget because some rows start from the menu, which is not an exercise
        // window.
        QWidget* from = t.m.navigation().open(origin);
        QVERIFY(activate(from));
        // Both clicks land before the event loop runs again, while the window still exists.
        const auto press = [from](const QString& caption) {
            // Looks for a button with the caption first. No button is called "close", so that word
            // falls through to the title-bar close below.
            for (auto* button : from->findChildren<QPushButton*>())
                if (button->text() == caption) {
                    // click() acts on the button directly and does not need it to be visible, so
                    // the second press still reaches a window that the first one has hidden.
                    button->click();
                    return;
                }
            if (caption == QLatin1String("close"))
                from->close();
        };
        press(first);
        press(second);
        // Collects the names of all visible top-level windows except "hatter". Comparing the whole
        // list catches a second window that should not be there as well as a missing one.
        QStringList open;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->objectName() != QLatin1String("hatter"))
                open.append(window->objectName());
        QCOMPARE(open, opened.isEmpty() ? QStringList() : QStringList{opened});
    }

    void wordDrillHeadingBeforeTheOpenerTouchesIt()
    {
        TestModule t;
        // Built directly, without going through navigation(), so the labels still hold what the
        // constructor gave them.
        ex06d1 window(t.m);
        // Two blanks follow "1/a." here, whereas the heading has one when the window is opened
        // from the navigation bar.
        QCOMPARE(window.Label2->text(), QStringLiteral("1/a.  Put in the correct plural suffixes:"));
        // isHidden() and not !isVisible(): the window has not been shown, so isVisible() would be
        // false for a label that nobody had hidden.
        QVERIFY(window.Label3->isHidden());
    }

    void closeBringsTheMenuBack_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("origin");
        // Whether the menu's Command1 has the focus afterwards. It depends on the window that was
        // closed: true after ex06d1, ex06d4, proba1 and proba2, false after the rest.
        QTest::addColumn<bool>("focusOnEnd");
        const QString six = lessonNames()[0];
        const QString test = lessonNames()[1];
        QTest::newRow("ex06d1") << six << QStringLiteral("ex06d1") << true;
        QTest::newRow("ex06d2") << six << QStringLiteral("ex06d2") << false;
        QTest::newRow("ex06d4") << six << QStringLiteral("ex06d4") << true;
        QTest::newRow("ex06d5") << six << QStringLiteral("ex06d5") << false;
        QTest::newRow("ex06d6") << six << QStringLiteral("ex06d6") << false;
        QTest::newRow("proba1") << test << QStringLiteral("proba1") << true;
        QTest::newRow("proba2") << test << QStringLiteral("proba2") << true;
        QTest::newRow("proba3") << test << QStringLiteral("proba3") << false;
    }
    void closeBringsTheMenuBack()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, origin);
        QFETCH(bool, focusOnEnd);
        TestModule t(lessonNamed(lesson));
        QPointer<ExerciseWindow> window = openFresh(t, origin);
        QVERIFY(window);
        QTest::mouseClick(window->Command3, Qt::LeftButton);
        // Waits for the old window to go before looking at the menu, so the focus is checked once
        // the change is complete.
        QTRY_VERIFY(window.isNull());
        QWidget* menu = openWindow(QStringLiteral("alap"));
        QVERIFY(menu);
        QCOMPARE(menu->windowTitle(), plainTitleOf(lessonNamed(lesson)));
        // A widget reports hasFocus() only while its window is active, so the menu has to be
        // activated before the check.
        QVERIFY(activate(menu));
        auto* end = child<QPushButton>(menu, QStringLiteral("Command1"));
        QCOMPARE(end->hasFocus(), focusOnEnd);
    }

    // On Top changes the stacking of the native window that is there: it is not made anew.
    void onTopKeepsTheNativeWindow_data()
    {
        // These rows, one for each window of both lessons, also serve howToOfEveryWindow(), so a
        // column changed here must be changed there too.
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("origin");
        for (const QString& name : lessonNames())
            for (const QString& origin : windowsOf(lessonNamed(name)))
                QTest::addRow("%s", qPrintable(origin)) << name << origin;
    }
    void onTopKeepsTheNativeWindow()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, origin);
        TestModule t(lessonNamed(lesson));
        ExerciseWindow* window = openFresh(t, origin);
        QVERIFY(window);
        // The handle exists because the window has been shown. It is kept together with the window
        // id, since a QWindow object can stay the same while the platform window under it is
        // replaced.
        QWindow* native = window->windowHandle();
        const WId id = window->winId();
        QVERIFY(native->flags().testFlag(Qt::WindowStaysOnTopHint));
        // Each value is the state expected after the toggle. The window opens on top, so the first
        // trigger turns it off, and the three steps cover both directions as well as a repeat.
        for (bool on : {false, true, false}) {
            window->mnuOntop->trigger();
            QCOMPARE(window->windowHandle(), native);
            QCOMPARE(window->winId(), id);
            QCOMPARE(native->flags().testFlag(Qt::WindowStaysOnTopHint), on);
            // The widget knows it too: a native window made anew would carry it.
            QCOMPARE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
            // The hint is read in three places, the native window, the widget and the module, and
            // the menu's check mark has to agree with them.
            QCOMPARE(Module1::isTopMost(window), on);
            QCOMPARE(window->mnuOntop->isChecked(), on);
            QVERIFY(window->isVisible());
        }
    }

    void onTopToggles()
    {
        TestModule t;
        ExerciseWindow* window = openFresh(t, QStringLiteral("ex06d5"));
        QVERIFY(Module1::isTopMost(window) && window->mnuOntop->isChecked());
        window->mnuOntop->trigger();
        QVERIFY(!Module1::isTopMost(window) && !window->mnuOntop->isChecked());
        QVERIFY(window->isVisible());
        window->mnuOntop->trigger();
        QVERIFY(Module1::isTopMost(window) && window->mnuOntop->isChecked());
        // Switched off just before leaving, so the next window shows that the setting is not
        // carried over: it must open on top with its item checked.
        window->mnuOntop->trigger();
        QTest::mouseClick(navButton(window, QStringLiteral("&6")), Qt::LeftButton);
        auto* next = qobject_cast<ExerciseWindow*>(openWindow(QStringLiteral("ex06d6")));
        QVERIFY(next);
        QVERIFY(Module1::isTopMost(next) && next->mnuOntop->isChecked());
    }

    void howToOfEachWindow_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<int>("drill");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("caption");
        // Shared by ex06d1 and ex06d4, which have a single gap to fill; the other windows speak of
        // "any of the gaps" and differ slightly from one another in wording.
        const QString gap = QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then press "
                                           "the \"Enter\" key. Go on.");
        // Drill 3 is the variant 3/b, so the caption has to end in " 3/b.". In the other rows the
        // 0 has no bearing on the caption.
        QTest::newRow("ex06d1 3/b") << QStringLiteral("ex06d1") << 3 << gap << plainTitle + QStringLiteral(" 3/b.");
        QTest::newRow("ex06d4") << QStringLiteral("ex06d4") << 0 << gap << plainTitle + QStringLiteral(": 4.");
        QTest::newRow("ex06d2") << QStringLiteral("ex06d2") << 0
                                << QStringLiteral("Click the \"Start\" button and put your solution in any of the "
                                                  "gaps. Then click the \"Next\" button or press the \"Enter\" key. "
                                                  "Go on.")
                                << plainTitle + QStringLiteral(": 2");
        QTest::newRow("ex06d5") << QStringLiteral("ex06d5") << 0
                                << QStringLiteral("Click the \"Start\" button and put your solution in any of the "
                                                  "gaps. Then click on the \"Next\" button or press the \"Enter\" "
                                                  "key. Go on.")
                                << plainTitle + QStringLiteral(": 5.");
        QTest::newRow("ex06d6") << QStringLiteral("ex06d6") << 0
                                << QStringLiteral("Click the \"Start\" button and put your solution in any of the "
                                                  "gaps. Then press the \"Enter\" key. Go on.")
                                << plainTitle + QStringLiteral(": 6.");
    }
    void howToOfEachWindow()
    {
        QFETCH(QString, origin);
        QFETCH(int, drill);
        QFETCH(QString, first);
        QFETCH(QString, caption);
        TestModule t;
        // Set before the window opens, because the variant decides the suffix in the title that
        // the message takes as its caption.
        t.m.drill = drill;
        ExerciseWindow* window = openFresh(t, origin);
        window->mnuHow->trigger();
        QCOMPARE(t.messages.last().caption, caption);
        QCOMPARE(t.messages.last().icon, Messages::Icon::Information);
        QCOMPARE(t.messages.last().text,
                 first
                     + QStringLiteral(u"\r\n\r\nIf you want to see how to type the special Hungarian characters (á, é "
                                      u"etc.) on an English keyboard, click the \"Char\" button. If you want that "
                                      u"information to desappear, click again."));
    }

    // How to in every window of both lessons: a help text captioned with the window's title, its own
    // paragraph first and the Char paragraph after an empty line.
    void howToOfEveryWindow_data() { onTopKeepsTheNativeWindow_data(); }
    void howToOfEveryWindow()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, origin);
        TestModule t(lessonNamed(lesson));
        ExerciseWindow* window = openFresh(t, origin);
        QVERIFY(window);
        window->mnuHow->trigger();
        // One trigger gives one message, with no beep or second box logged beside it.
        QCOMPARE(t.messages.log.size(), 1);
        QCOMPARE(t.messages.last().caption, window->windowTitle());
        QCOMPARE(t.messages.last().icon, Messages::Icon::Information);
        const QStringList paragraphs = t.messages.last().text.split(QStringLiteral("\r\n\r\n"));
        // The separator is one empty line, so two pieces mean exactly one such gap in the text; a
        // stray empty line inside a paragraph would make three.
        QCOMPARE(paragraphs.size(), 2);
        QVERIFY(paragraphs[0].startsWith(QStringLiteral("Click the \"Start\" button")));
        QVERIFY(paragraphs[1].startsWith(QStringLiteral("If you want to see how to type the special Hungarian")));
    }

    void charButtonAndHelpLine_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        // Whether the help line starts with a blank before its first letter: it does in ex06d1 and
        // ex06d2 and not in the others.
        QTest::addColumn<bool>("leadingBlank");
        // Object names of the control that has the focus after the first click, which shows the
        // line, and after the second, which hides it. In ex06d1 these differ: the focus goes to
        // Text2 on showing and stays on Command11 on hiding.
        QTest::addColumn<QString>("focusAfterShow");
        QTest::addColumn<QString>("focusAfterHide");
        QTest::newRow("ex06d1") << lessonNames()[0] << QStringLiteral("ex06d1") << QStringLiteral("Command11")
                                << QStringLiteral("Label6") << true << QStringLiteral("Text2")
                                << QStringLiteral("Command11");
        QTest::newRow("ex06d2") << lessonNames()[0] << QStringLiteral("ex06d2") << QStringLiteral("Command10")
                                << QStringLiteral("Label3") << true << QStringLiteral("Command10")
                                << QStringLiteral("Command10");
        QTest::newRow("ex06d4") << lessonNames()[0] << QStringLiteral("ex06d4") << QStringLiteral("Command11")
                                << QStringLiteral("Label6") << false << QStringLiteral("Text2")
                                << QStringLiteral("Text2");
        QTest::newRow("ex06d5") << lessonNames()[0] << QStringLiteral("ex06d5") << QStringLiteral("Command10")
                                << QStringLiteral("Label3") << false << QStringLiteral("Command10")
                                << QStringLiteral("Command10");
        QTest::newRow("ex06d6") << lessonNames()[0] << QStringLiteral("ex06d6") << QStringLiteral("Command10")
                                << QStringLiteral("Label3") << false << QStringLiteral("Command10")
                                << QStringLiteral("Command10");
        QTest::newRow("proba1") << lessonNames()[1] << QStringLiteral("proba1") << QStringLiteral("Command11")
                                << QStringLiteral("Label6") << false << QStringLiteral("Text2")
                                << QStringLiteral("Text2");
        QTest::newRow("proba3") << lessonNames()[1] << QStringLiteral("proba3") << QStringLiteral("Command10")
                                << QStringLiteral("Label3") << false << QStringLiteral("Command10")
                                << QStringLiteral("Command10");
    }
    void charButtonAndHelpLine()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, origin);
        QFETCH(QString, button);
        QFETCH(QString, line);
        QFETCH(bool, leadingBlank);
        QFETCH(QString, focusAfterShow);
        QFETCH(QString, focusAfterHide);
        TestModule t(lessonNamed(lesson));
        ExerciseWindow* window = openFresh(t, origin);
        auto* charButton = child<QPushButton>(window, button);
        auto* help = child<QLabel>(window, line);
        QCOMPARE(charButton->text(), QStringLiteral("&Char"));
        charButton->setVisible(true); // exercise 4 shows it at Start
        // The line must be hidden before the first click, otherwise the check that it is visible
        // afterwards would prove nothing.
        QVERIFY(!help->isVisible());
        QCOMPARE(help->text().startsWith(QStringLiteral(u" á")), leadingBlank);
        QVERIFY(help->text().contains(QStringLiteral(u"á  ( ' );  é ( ; );")));
        QTest::mouseClick(charButton, Qt::LeftButton);
        QVERIFY(help->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfterShow);
        // The first click may have moved the focus to the entry box, so it is put back and both
        // clicks start from the same place.
        charButton->setFocus();
        QTest::mouseClick(charButton, Qt::LeftButton);
        QVERIFY(!help->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfterHide);
    }

    void enterInAnEntryBoxPressesNext()
    {
        TestModule t;
        ExerciseWindow* window = openFresh(t, QStringLiteral("ex06d1"));
        auto* box = child<QWidget>(window, QStringLiteral("Text2"));
        box->setFocus();
        int clicks = 0;
        // Counts the clicks that Next really emits, so the test does not depend on what the
        // exercise does with them.
        connect(window->Command2, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        // A disabled button ignores the click passed on to it, so Enter before Start must have no
        // effect.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(clicks, 0); // Next is disabled before Start
        // Enabled by hand instead of through Start, so that nothing but the button's state changes
        // between the two key presses.
        window->Command2->setEnabled(true);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(clicks, 1);
    }

    // Leaving a window by every way, with the focus on each kind of control: the window goes whole, and
    // nothing of it runs on a window half destroyed (the sanitizer build fails the test at once if it
    // does). Close is made before Next, so its focus goes while Next is still alive. On X11 the window
    // manager moves the focus to the next window only after a while, and the window that went may be
    // deleted while one of its controls still has the focus: "deleted" does that at once.
    void leavingWithTheFocusAnywhere_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("focus"); // "button", "box" or "log"
        QTest::addColumn<QString>("way");   // "Close", "navigation", "close box" or "deleted"
        for (const QString& lesson : lessonNames()) {
            for (const QString& origin : windowsOf(lessonNamed(lesson))) {
                for (const char* focus : {"button", "box", "log"}) {
                    // A window without a log has no box to match, and the row would fail at the
                    // check for a target.
                    if (!windowsWithLog.contains(origin) && focus == QByteArrayView("log"))
                        continue;
                    for (const char* way : {"Close", "navigation", "close box", "deleted"})
                        QTest::addRow("%s, %s, %s", qPrintable(origin), focus, way)
                            << lesson << origin << QString::fromLatin1(focus) << QString::fromLatin1(way);
                }
            }
        }
    }
    void leavingWithTheFocusAnywhere()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, origin);
        QFETCH(QString, focus);
        QFETCH(QString, way);
        const Lesson& l = lessonNamed(lesson);
        TestModule t(l);
        QPointer<ExerciseWindow> window = openFresh(t, origin);
        QVERIFY(window);
        // Needed before a box is looked for: one that is still hidden is passed over in the
        // search, and one that is disabled could not take the focus.
        QTest::mouseClick(window->Command1, Qt::LeftButton); // Start: the boxes open
        QWidget* target = window->Command3;
        if (focus != QLatin1String("button")) {
            target = nullptr;
            // The two comparisons must agree: for "log" the box named as the log is taken, for
            // "box" any visible one that is not the log.
            for (EntryBox* box : window->findChildren<EntryBox*>())
                if ((box->accessibleName() == QLatin1String("Log of right answers")) == (focus == QLatin1String("log"))
                    && box->isVisible()) {
                    target = box;
                    break;
                }
        }
        // Null if no visible box of the wanted kind was found; this check also keeps setFocus()
        // from being called on nothing.
        QVERIFY(target);
        target->setFocus();
        // Makes sure the case is really the one meant, since a control that refused the focus
        // would let the test pass without trying anything.
        QVERIFY(target->hasFocus());
        // click() and not a mouse click, which could move the focus to the button pressed and so
        // undo the setup. The navigation ways choose a button that leads elsewhere: in lesson 6
        // "&4", or "&5" when the window is ex06d4 itself; in the test lesson the first row, or the
        // last when the first belongs to this window.
        if (way == QLatin1String("Close"))
            window->Command3->click();
        else if (way == QLatin1String("navigation") && &l == &lesson06())
            navButton(window, origin == QLatin1String("ex06d4") ? QStringLiteral("&5") : QStringLiteral("&4"))->click();
        else if (way == QLatin1String("navigation"))
            window->navButtons[l.rows[0].window == origin ? l.count() - 1 : 0]->click();
        else if (way == QLatin1String("close box"))
            window->close();
        else
            delete window;
        // The direct delete clears the pointer at once; the other ways may need the event loop to
        // run first.
        QTRY_VERIFY(window.isNull());
    }

    void exerciseWindowsHoldTheirControls_data()
    {
        // One row for each lesson; the body then goes through all of that lesson's windows, so a
        // failure in one window ends the row before the later ones are checked.
        QTest::addColumn<QString>("lesson");
        for (const QString& lesson : lessonNames())
            QTest::newRow(qPrintable(lesson)) << lesson;
    }
    void exerciseWindowsHoldTheirControls()
    {
        QFETCH(QString, lesson);
        TestModule t(lessonNamed(lesson));
        for (const QString& name : windowsOf(lessonNamed(lesson))) {
            ExerciseWindow* window = openFresh(t, name);
            QCOMPARE(window->Command1->text(), QStringLiteral("&Start"));
            // Before Start is pressed it is the one way into the exercise: Solution (Command4) and
            // Next (Command2) have to wait for it.
            QVERIFY(window->Command1->isEnabled());
            QVERIFY(!window->Command4->isEnabled());
            QVERIFY(!window->Command2->isEnabled());
            QCOMPARE(window->Command2->text(), QStringLiteral("&Next"));
            QCOMPARE(window->Command3->text(), QStringLiteral("Clos&e"));
            // The content area holds the whole navigation bar.
            QVERIFY(window->centralWidget()->width() >= tw(9255));
            // Measured on the central widget, which leaves out the menu bar and the window frame,
            // so the size is the room that the controls really have.
            QVERIFY(window->centralWidget()->height() >= tw(5880));
            // Clears the screen before the next window of the loop is opened, so that each one is
            // checked alone.
            closeAllWindows();
        }
    }
};

// Supplies main() with an application object that allows widgets. The static lists above are
// already filled by then.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
