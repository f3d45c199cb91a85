// The real program on a private X server with a real window manager (openbox), checked through what the
// window manager knows: stacking, transient-for, _NET_WM_STATE, frame extents and window ids. This is what
// the offscreen platform of the other tests cannot show: a box hidden behind a window kept on top, a close
// box, a re-created native window, frames, a main thread that stops answering.
#include "boxcases.h"
#include "lesson06logic/gapbanks.h"
#include "support/sanitizers.h"
#include "xdesktop.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

#include <signal.h>

namespace {

const QString splashTitle = QStringLiteral(u"  About Lumbó!");
const QString aboutBoxTitle = QStringLiteral(u"About Lumbó!");
const QString menuTitle = QStringLiteral(u"  Lumbó!  ---  6. lecke");
const QString backgroundTitle = QStringLiteral(u"   L U M B Ó  !");

// Slow builds (the sanitizers) take longer to bring a window up.
constexpr int windowTimeout = 15000;

// The program, started on a desktop; ended when the test ends, however the test went.
class Program
{
public:
    explicit Program(const XDesktop& desktop)
    {
        QProcessEnvironment env = desktop.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // Under the sanitizers the program is watched for memory faults, not for leaks: on a real display
        // the system's libraries keep what they allocate (D-Bus, and from Qt 6.8 the desktop-portal
        // services, whose objects hang off D-Bus's buffers), and the offscreen suite checks the program's
        // own leaks under LeakSanitizer.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QString::fromLocal8Bit(qgetenv("LUMBO_PROGRAM")), {});
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool running() const { return process.state() == QProcess::Running; }
    // Holds the program still, as if it were busy, and lets it go on: what comes meanwhile waits for it.
    void pause() { ::kill(pid_t(process.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(process.processId()), SIGCONT); }
    // What the program wrote to its error output so far (crash and sanitizer reports).
    QString errors()
    {
        errorText += QString::fromLocal8Bit(process.readAllStandardError());
        return errorText;
    }

    QProcess process;

private:
    QTemporaryDir runtime;
    QString errorText;
};

bool isBoxOf(const XDesktop::Window& w, const XDesktop::Window& owner)
{
    return w.dialog && w.transientFor == owner.id;
}

int stackIndex(const QList<XDesktop::Window>& stack, xcb_window_t id)
{
    for (qsizetype i = 0; i < stack.size(); ++i)
        if (stack[i].id == id)
            return int(i);
    return -1;
}

// The main menu and the exercise windows all have captions that begin with the menu's.
bool isMenuOrExercise(const XDesktop::Window& w)
{
    return !w.dialog && w.title.startsWith(menuTitle);
}

// The xdotool key names that type text into a box of the program: letters and digits as they are, the
// Hungarian letters through the accent keys (á is the ' key).
QStringList keysFor(const QString& text)
{
    static const QList<std::pair<char16_t, const char*>> names{
        {u' ', "space"},      {u'.', "period"},     {u',', "comma"},        {u'!', "exclam"},    {u'?', "question"},
        {u'á', "apostrophe"}, {u'é', "semicolon"},  {u'í', "grave"},        {u'ű', "backslash"}, {u'ő', "bracketleft"},
        {u'ü', "minus"},      {u'ö', "0"},          {u'ú', "bracketright"}, {u'ó', "equal"},     {u'Á', "quotedbl"},
        {u'É', "colon"},      {u'Í', "asciitilde"}, {u'Ű', "bar"},          {u'Ő', "braceleft"}, {u'Ü', "underscore"},
        {u'Ö', "parenright"}, {u'Ú', "braceright"}, {u'Ó', "plus"},         {u'-', "minus"}};
    QStringList keys;
    for (QChar c : text) {
        const auto named = std::find_if(names.cbegin(), names.cend(), [c](const auto& n) { return n.first == c; });
        keys.append(named != names.cend() ? QString::fromLatin1(named->second) : QString(c));
    }
    return keys;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XDesktop> desktop;
    std::unique_ptr<Program> program;

    // A fresh desktop and the program on it, up to its main menu with the keyboard focus.
    bool startToMenu(XDesktop::Manager manager = XDesktop::Manager::Openbox)
    {
        if (!start(manager))
            return false;
        const XDesktop::Window menu = desktop->waitForTitle(menuTitle, false, windowTimeout);
        if (!menu) {
            qWarning("no main menu came up; the program is %s; %s", program->running() ? "running" : "gone",
                     qPrintable(program->errors()));
            return false;
        }
        return waitActive(menu.id);
    }

    // keyboard: setxkbmap's arguments for the keyboard map the program starts with; none keeps Xvfb's.
    bool start(XDesktop::Manager manager = XDesktop::Manager::Openbox, const QStringList& keyboard = {})
    {
        program.reset();
        desktop = std::make_unique<XDesktop>(manager);
        if (!desktop->error().isEmpty()) {
            qWarning("%s", qPrintable(desktop->error()));
            return false;
        }
        if (!keyboard.isEmpty() && !desktop->setKeyboard(keyboard)) {
            qWarning("setxkbmap %s failed (x11-xkb-utils comes with xvfb)", qPrintable(keyboard.join(u' ')));
            return false;
        }
        program = std::make_unique<Program>(*desktop);
        if (!program->process.waitForStarted(10000)) {
            qWarning("the program did not start: %s", qgetenv("LUMBO_PROGRAM").constData());
            return false;
        }
        return true;
    }

    // Waits until the window has the keyboard focus and the program has taken note of it, so that keys
    // go to it.
    bool waitActive(xcb_window_t id, int timeoutMs = windowTimeout)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (desktop->activeWindow() != id) {
            if (deadline.hasExpired()) {
                qWarning("window 0x%x did not become active (0x%x is)", id, desktop->activeWindow());
                return false;
            }
            XDesktop::wait(10);
        }
        // The program answers a ping only after the focus change that came before it, and the second
        // answer comes after it has acted on that change.
        for (int i = 0; i < 2; ++i)
            if (desktop->ping(id, timeoutMs) < 0) {
                qWarning("window 0x%x answers no ping", id);
                return false;
            }
        return true;
    }

    // A button's access key: the button is shown pressed for a moment and clicked after that, so the
    // next keys wait for the click.
    void pressButton(const QString& key)
    {
        desktop->keys({key});
        XDesktop::wait(250);
    }

    XDesktop::Window openFromMenu(const QString& key, const QString& suffix)
    {
        desktop->keys({key});
        const XDesktop::Window window = desktop->waitForTitle(menuTitle + suffix, false, windowTimeout);
        if (window && !waitActive(window.id))
            return {};
        return window;
    }

    // Opens an exercise from the menu, presses Start and puts the focus into one of its boxes with a
    // click at its place (twips from the content area's top left), emptied. The place on the screen that
    // the click took is given back: a key typed next goes into the box, or the test reading the box fails.
    QPoint openBox(const QString& key, const QString& suffix, QPoint twips)
    {
        const XDesktop::Window window = openFromMenu(key, suffix);
        if (!window)
            return {};
        pressButton(QStringLiteral("alt+s"));
        // The menu bar stands above the content area, which is 5880 twips high.
        const QRect client = desktop->geometry(window.id);
        const QPoint at = client.bottomLeft() + QPoint(0, 1 - qRound(5880 / 15.0)) + twips / 15;
        desktop->click(at);
        XDesktop::wait(100);
        desktop->keys({QStringLiteral("End")});
        desktop->keys(QStringList(30, QStringLiteral("BackSpace")), 5);
        return at;
    }

    // What the box with the focus holds, read through the clipboard: select all, copy.
    QString boxText()
    {
        desktop->keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
        XDesktop::wait(200);
        return QString::fromUtf8(desktop->clipboardText());
    }

    bool aliveWithoutReports(xcb_window_t window)
    {
        const QString errors = program->errors();
        if (!program->running() || desktop->ping(window, windowTimeout) < 0) {
            qWarning("the program is %s: %s", program->running() ? "not answering" : "gone", qPrintable(errors));
            return false;
        }
        if (errors.contains(QLatin1String("Sanitizer")) || errors.contains(QLatin1String("runtime error"))) {
            qWarning("%s", qPrintable(errors));
            return false;
        }
        return true;
    }

    // The boxes of a window, by their kind: transient dialogs of the window.
    XDesktop::Window boxOf(const XDesktop::Window& window, int timeoutMs = windowTimeout)
    {
        return desktop->waitFor([&](const XDesktop::Window& w) { return isBoxOf(w, window); }, timeoutMs);
    }

    // Closes the box with Enter; true when it went.
    bool closeBox(const XDesktop::Window& box)
    {
        if (!waitActive(box.id))
            return false;
        desktop->keys({QStringLiteral("Return")});
        return desktop->waitForNo([&](const XDesktop::Window& w) { return w.id == box.id; }, windowTimeout);
    }

    // Exercise 6 run to its end for Karin, the person it starts with: Start writes her forms into every gap
    // but the first two, which take hers typed in. The box after the last gap is the one that says the
    // exercise has been accomplished; a box before it (a wrong answer) gives none.
    XDesktop::Window runToTheEnd(const XDesktop::Window& window)
    {
        const auto gaps = personGaps();
        for (qsizetype gap = 0; gap < qsizetype(gaps.size()); ++gap) {
            if (gap < 2)
                desktop->keys(keysFor(gaps[gap].forms[0].toString()));
            desktop->keys({QStringLiteral("Return")});
            const XDesktop::Window box = boxOf(window, gap + 1 < qsizetype(gaps.size()) ? 300 : windowTimeout);
            if (gap + 1 == qsizetype(gaps.size()))
                return box;
            if (box) {
                qWarning("gap %lld was not taken", qlonglong(gap));
                return {};
            }
        }
        return {};
    }

    // Opens a box of the kind on the exercise window (the About window beside it for AboutBeside): the box
    // or that window.
    XDesktop::Window openKind(const XDesktop::Window& window, BoxKind kind)
    {
        switch (kind) {
        case BoxKind::HowTo: desktop->keys({QStringLiteral("alt+h"), QStringLiteral("h")}, 100); return boxOf(window);
        case BoxKind::AboutBeside:
            desktop->keys({QStringLiteral("alt+h"), QStringLiteral("a")}, 100);
            return desktop->waitForTitle(splashTitle, false, windowTimeout);
        default: break;
        }
        pressButton(QStringLiteral("alt+s"));
        if (const QString text = typedFor(kind, window.title); !text.isEmpty())
            desktop->type(text);
        switch (kind) {
        case BoxKind::Solution: desktop->keys({QStringLiteral("alt+u")}); return boxOf(window);
        case BoxKind::Done: return runToTheEnd(window);
        default: break;
        }
        desktop->keys({QStringLiteral("Return")});
        return boxOf(window);
    }

private Q_SLOTS:
    void cleanup()
    {
        program.reset();
        desktop.reset();
    }

    // The About picture during the splash: the About message stays usable, the timer waits for it, the
    // menu follows, and nothing crashes (the sanitizer build runs this too).
    void splashAboutPicture_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("click") << false;
        QTest::newRow("Tab and Space") << true;
    }
    void splashAboutPicture()
    {
        QFETCH(bool, byKeyboard);
        QVERIFY(start());
        const XDesktop::Window splash = desktop->waitForTitle(splashTitle, false, windowTimeout);
        QVERIFY(splash);
        if (byKeyboard) {
            QVERIFY(waitActive(splash.id, 700));
            desktop->keys({QStringLiteral("Tab"), QStringLiteral("space")});
        } else {
            // Image2 is 360 twips square at 4800, 2760 twips of the splash's content area.
            desktop->click(desktop->geometry(splash.id).topLeft() + QPoint(332, 196));
        }
        const XDesktop::Window box = desktop->waitFor(
            [&](const XDesktop::Window& w) { return isBoxOf(w, splash) && w.title == aboutBoxTitle; }, 2000);
        QVERIFY2(box, "no About message on the splash");
        QVERIFY2(!desktop->window(menuTitle), "the menu came before the About message: the click was too late");

        // Well past the splash's 800 ms: the box and the splash are still up, and no menu covers them.
        XDesktop::wait(1500);
        QVERIFY2(program->running(), qPrintable(program->errors()));
        QVERIFY(desktop->window(aboutBoxTitle, true));
        QVERIFY(desktop->window(splashTitle));
        QVERIFY(!desktop->window(menuTitle));
        const QList<XDesktop::Window> stack = desktop->windows();
        QVERIFY(stackIndex(stack, box.id) > stackIndex(stack, splash.id));

        QVERIFY(waitActive(box.id));
        desktop->keys({QStringLiteral("Return")});
        const XDesktop::Window menu = desktop->waitForTitle(menuTitle, false, windowTimeout);
        QVERIFY2(menu, "the menu did not follow the About message");
        QVERIFY(desktop->waitForNo([](const XDesktop::Window& w) { return w.title == splashTitle; }));
        QVERIFY(waitActive(menu.id));
        desktop->keys({QStringLiteral("alt+e")});
        QVERIFY(program->process.waitForFinished(windowTimeout));
        QVERIFY2(
            program->process.exitStatus() == QProcess::NormalExit && program->process.exitCode() == 0,
            qPrintable(QStringLiteral("exit code %1, %2").arg(program->process.exitCode()).arg(program->errors())));
        QVERIFY2(!program->errors().contains(QLatin1String("Sanitizer")), qPrintable(program->errors()));
        QVERIFY2(!program->errors().contains(QLatin1String("runtime error")), qPrintable(program->errors()));
    }

    // openbox draws a close box on the splash although it asks for none: during the splash a close
    // request does nothing, and the menu still follows.
    void splashRefusesClose()
    {
        QVERIFY(start());
        const XDesktop::Window splash = desktop->waitForTitle(splashTitle, false, windowTimeout);
        QVERIFY(splash);
        desktop->requestClose(splash.id);
        QVERIFY2(desktop->waitForTitle(menuTitle, false, windowTimeout), "no menu after a close request on the splash");
        QVERIFY(program->running());
        QVERIFY(desktop->window(backgroundTitle));
    }

    // Every box of a row that one Next shows (capital letter, full stop, verdict) is transient for the
    // exercise window and stands above it, whether the window is kept on top or not.
    void boxesStandAboveTheirWindow_data()
    {
        QTest::addColumn<bool>("onTop");
        QTest::newRow("on top") << true;
        QTest::newRow("not on top") << false;
    }
    void boxesStandAboveTheirWindow()
    {
        QFETCH(bool, onTop);
        QVERIFY(startToMenu());
        const XDesktop::Window window = openFromMenu(QStringLiteral("alt+4"), QStringLiteral(": 4."));
        QVERIFY(window);
        if (!onTop) {
            desktop->keys({QStringLiteral("alt+o"), QStringLiteral("t")});
            QTRY_VERIFY(!desktop->states(window.id).contains(QLatin1String("_NET_WM_STATE_ABOVE")));
            QVERIFY(waitActive(window.id));
        }
        pressButton(QStringLiteral("alt+s"));
        // Lower case and no full stop, and wrong: three boxes in a row.
        desktop->type(QStringLiteral("en tanar vagyok"));
        desktop->keys({QStringLiteral("Return")});
        for (int box = 1; box <= 3; ++box) {
            const XDesktop::Window shown =
                desktop->waitFor([&](const XDesktop::Window& w) { return w.dialog; }, windowTimeout);
            QVERIFY2(shown, qPrintable(QStringLiteral("box %1 did not come").arg(box)));
            QVERIFY2(isBoxOf(shown, window),
                     qPrintable(QStringLiteral("box %1 is not transient for its window").arg(box)));
            const QList<XDesktop::Window> stack = desktop->windows();
            QVERIFY2(stackIndex(stack, shown.id) > stackIndex(stack, window.id),
                     qPrintable(QStringLiteral("box %1 stands below its window").arg(box)));
            QCOMPARE(stack.last().id, shown.id);
            QVERIFY(waitActive(shown.id));
            desktop->keys({QStringLiteral("Return")});
            QVERIFY(desktop->waitForNo([&](const XDesktop::Window& w) { return w.id == shown.id; }));
        }
        QVERIFY(waitActive(window.id));
        QVERIFY(!desktop->window(window.title, true));
    }

    // On Top changes only the stacking of the window that exists: the same X window, with and without
    // the above state.
    void onTopKeepsTheWindow()
    {
        QVERIFY(startToMenu());
        const XDesktop::Window window = openFromMenu(QStringLiteral("alt+5"), QStringLiteral(": 5."));
        QVERIFY(window);
        const QString above = QStringLiteral("_NET_WM_STATE_ABOVE");
        QVERIFY(desktop->states(window.id).contains(above));
        for (bool on : {false, true, false}) {
            desktop->keys({QStringLiteral("alt+o"), QStringLiteral("t")});
            QTRY_COMPARE(desktop->states(window.id).contains(above), on);
            const XDesktop::Window now = desktop->window(window.title);
            QCOMPARE(now.id, window.id);
            QVERIFY(waitActive(window.id));
        }
    }

    // The outer frame (title bar and border included) is centred on the screen.
    void framesCentred_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("splash") << QString() << splashTitle;
        QTest::newRow("menu") << QString() << menuTitle;
        QTest::newRow("1/a") << QStringLiteral("alt+1") << menuTitle + QStringLiteral(" 1/a.");
        QTest::newRow("2") << QStringLiteral("alt+2") << menuTitle + QStringLiteral(": 2");
        QTest::newRow("4") << QStringLiteral("alt+4") << menuTitle + QStringLiteral(": 4.");
        QTest::newRow("5") << QStringLiteral("alt+5") << menuTitle + QStringLiteral(": 5.");
        QTest::newRow("6") << QStringLiteral("alt+6") << menuTitle + QStringLiteral(": 6.");
    }
    void framesCentred()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        if (title == splashTitle)
            QVERIFY(start());
        else
            QVERIFY(startToMenu());
        if (!key.isEmpty())
            desktop->keys({key});
        const XDesktop::Window window = desktop->waitForTitle(title, false, windowTimeout);
        QVERIFY2(window,
                 qPrintable(QStringLiteral("no window \"%1\"; the program is %2; %3")
                                .arg(title, program->running() ? QStringLiteral("running") : QStringLiteral("gone"),
                                     program->errors())));
        const QSize screen = desktop->screenSize();
        // Twice the offset of the frame's centre from the screen's: at most 1 for an odd size.
        const auto offset = [&] {
            const QRect f = desktop->frame(window.id);
            return QPoint(2 * f.left() + f.width() - screen.width(), 2 * f.top() + f.height() - screen.height());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(offset().x()) <= 1 && qAbs(offset().y()) <= 1,
                                  qPrintable(QStringLiteral("frame %1,%2 %3x%4, extents %5 %6 %7 %8")
                                                 .arg(desktop->frame(window.id).x())
                                                 .arg(desktop->frame(window.id).y())
                                                 .arg(desktop->frame(window.id).width())
                                                 .arg(desktop->frame(window.id).height())
                                                 .arg(desktop->frameExtents(window.id).left())
                                                 .arg(desktop->frameExtents(window.id).top())
                                                 .arg(desktop->frameExtents(window.id).right())
                                                 .arg(desktop->frameExtents(window.id).bottom())),
                                  2000);
        QVERIFY(!desktop->frameExtents(window.id).isNull());
    }

    // The learner restores the background window with its title bar: it stays so when the menu loads
    // again, and comes forward behind the menu.
    void backgroundNotMaximisedAgain()
    {
        QVERIFY(startToMenu());
        const XDesktop::Window background = desktop->window(backgroundTitle);
        QVERIFY(background);
        const QString vertical = QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT");
        const QString horizontal = QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ");
        QVERIFY(desktop->states(background.id).contains(vertical));
        const QRect maximised = desktop->geometry(background.id);
        desktop->setState(background.id, false, vertical, horizontal);
        // openbox drops the states first and resizes the window after that.
        QTRY_VERIFY(!desktop->states(background.id).contains(vertical));
        QTRY_VERIFY(desktop->geometry(background.id) != maximised);
        XDesktop::wait(200);
        const QRect restored = desktop->geometry(background.id);

        const XDesktop::Window window = openFromMenu(QStringLiteral("alt+4"), QStringLiteral(": 4."));
        QVERIFY(window);
        desktop->keys({QStringLiteral("alt+e")});
        const XDesktop::Window menu = desktop->waitForTitle(menuTitle, false, windowTimeout);
        QVERIFY(menu);
        QVERIFY(waitActive(menu.id));
        XDesktop::wait(300);
        const QStringList states = desktop->states(background.id);
        QVERIFY2(!states.contains(vertical) && !states.contains(horizontal), qPrintable(states.join(u' ')));
        QCOMPARE(desktop->geometry(background.id), restored);
        const QList<XDesktop::Window> stack = desktop->windows();
        QVERIFY(stackIndex(stack, background.id) < stackIndex(stack, menu.id));
    }

    // Navigation keys typed while the program is busy come in at once: the window that went opens
    // nothing more, so that one window is open in the end.
    void twoNavigationKeysAtOnce_data()
    {
        QTest::addColumn<QString>("first");     // opens the window the keys go to; the menu when empty
        QTest::addColumn<QStringList>("focus"); // keys before the program is held
        QTest::addColumn<QStringList>("keys");
        const QString alt1 = QStringLiteral("alt+1");
        const QString enter = QStringLiteral("Return");
        const QString tab = QStringLiteral("Tab");
        QTest::newRow("menu: Alt+B Alt+1") << QString() << QStringList() << QStringList{QStringLiteral("alt+b"), alt1};
        QTest::newRow("exercise 1/a: Alt+4 Alt+5 Alt+6")
            << alt1 << QStringList()
            << QStringList{QStringLiteral("alt+4"), QStringLiteral("alt+5"), QStringLiteral("alt+6")};
        // Enter on a focused button clicks it at once, with no pressed look in between.
        QTest::newRow("exercise 1/a: Enter twice on 2")
            << alt1 << QStringList{tab, tab, tab} << QStringList{enter, enter};
        QTest::newRow("exercise 4: Enter twice on Close")
            << QStringLiteral("alt+4") << QStringList{tab} << QStringList{enter, enter};
    }
    void twoNavigationKeysAtOnce()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, focus);
        QFETCH(QStringList, keys);
        QVERIFY(startToMenu());
        if (!first.isEmpty()) {
            desktop->keys({first});
            const XDesktop::Window from = desktop->waitFor(
                [](const XDesktop::Window& w) { return isMenuOrExercise(w) && w.title != menuTitle; }, windowTimeout);
            QVERIFY(from);
            QVERIFY(desktop->waitForNo([](const XDesktop::Window& w) { return w.title == menuTitle; }));
            QVERIFY(waitActive(from.id));
        }
        if (!focus.isEmpty()) {
            desktop->keys(focus);
            XDesktop::wait(200);
        }
        program->pause();
        desktop->keys(keys);
        program->resume();
        const auto open = [this] {
            QStringList titles;
            for (const XDesktop::Window& w : desktop->windows())
                if (isMenuOrExercise(w))
                    titles.append(w.title);
            return titles;
        };
        // Once the keys have been dealt with, one window is open, and it stays alone.
        QVERIFY(program->process.state() == QProcess::Running);
        XDesktop::wait(500);
        QTRY_VERIFY2_WITH_TIMEOUT(open().size() == 1, qPrintable(open().join(QStringLiteral(" | "))), windowTimeout);
        XDesktop::wait(1000);
        QVERIFY2(open().size() == 1, qPrintable(open().join(QStringLiteral(" | "))));
    }

    // A long paste into a one-line box does not stop the program: it answers the window manager's
    // pings within 100 ms all the while.
    void longPasteKeepsAnswering()
    {
#ifdef LUMBO_UNDER_ASAN
        // Fetching 1 MB from the clipboard alone takes some 70 ms in the normal build.
        QSKIP("a frame's time means nothing under AddressSanitizer: the normal build measures it");
#endif
        QVERIFY(startToMenu());
        const XDesktop::Window window = openFromMenu(QStringLiteral("alt+1"), QStringLiteral(" 1/a."));
        QVERIFY(window);
        pressButton(QStringLiteral("alt+s")); // Start puts the focus into the suffix box
        QByteArray text;
        while (text.size() < 1000 * 1000)
            text += "abcdefghijklmnopqrstuvwxyz";
        QVERIFY(desktop->setClipboard(text));
        QVERIFY(desktop->ping(window.id, 1000) >= 0);
        XDesktop::wait(200);
        desktop->keys({QStringLiteral("ctrl+v")});
        QElapsedTimer clock;
        clock.start();
        int pings = 0;
        qint64 firstMiss = -1; // ms after the paste
        int slowest = 0;       // ms; 2000 stands for no answer within 2 s
        while (clock.elapsed() < 3000) {
            const qint64 sent = clock.elapsed();
            int ms = desktop->ping(window.id, 2000);
            if (ms < 0)
                ms = 2000;
            slowest = qMax(slowest, ms);
            if (ms > 100 && firstMiss < 0)
                firstMiss = sent;
            ++pings;
            XDesktop::wait(20);
        }
        qInfo("%d pings in 3 s after the paste, the slowest answered in %d ms", pings, slowest);
        QVERIFY(pings > 1);
        QVERIFY2(firstMiss < 0, qPrintable(QStringLiteral("no answer within 100 ms to a ping sent %1 ms after the "
                                                          "paste (the slowest took %2 ms)")
                                               .arg(firstMiss)
                                               .arg(slowest)));
    }

    // A fresh X server: nobody has ever owned the clipboard or the primary selection. Ctrl+V, Shift+Insert
    // and a middle click into a box then have nothing to paste: the box is left as it was, and the
    // program goes on (Qt 6.4 itself crashes on a paste of data that has no formats).
    void pasteOfNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QPoint>("box"); // a point inside the box, in twips of the content area
        QTest::newRow("word drill, word box")
            << QStringLiteral("alt+1") << QStringLiteral(" 1/a.") << QPoint(4140, 4080);
        QTest::newRow("word drill, suffix box")
            << QStringLiteral("alt+1") << QStringLiteral(" 1/a.") << QPoint(5520, 4080);
        QTest::newRow("sentence box") << QStringLiteral("alt+4") << QStringLiteral(": 4.") << QPoint(3360, 4440);
        QTest::newRow("gap of exercise 2") << QStringLiteral("alt+2") << QStringLiteral(": 2") << QPoint(1920, 1350);
        QTest::newRow("gap of exercise 5") << QStringLiteral("alt+5") << QStringLiteral(": 5.") << QPoint(3180, 1350);
        QTest::newRow("gap of exercise 6") << QStringLiteral("alt+6") << QStringLiteral(": 6.") << QPoint(3660, 1350);
    }
    void pasteOfNothing()
    {
        QFETCH(QString, key);
        QFETCH(QString, suffix);
        QFETCH(QPoint, box);
        QVERIFY(startToMenu());
        QVERIFY(!desktop->owned(QStringLiteral("CLIPBOARD")));
        QVERIFY(!desktop->owned(QStringLiteral("PRIMARY")));
        const QPoint at = openBox(key, suffix, box);
        QVERIFY(!at.isNull());
        const XDesktop::Window window = desktop->window(menuTitle + suffix);
        desktop->type(QStringLiteral("abc"));
        for (const QString& paste : {QStringLiteral("ctrl+v"), QStringLiteral("shift+Insert")}) {
            desktop->keys({paste});
            QVERIFY2(aliveWithoutReports(window.id), qPrintable(paste));
        }
        desktop->click(at, 2);
        QVERIFY2(aliveWithoutReports(window.id), "middle click");
        QVERIFY(!desktop->owned(QStringLiteral("CLIPBOARD")));
        QVERIFY(!desktop->owned(QStringLiteral("PRIMARY")));
        QCOMPARE(boxText(), QStringLiteral("abc"));
        QVERIFY(aliveWithoutReports(window.id));
    }

    // Pasted text goes in composed, by every way: Ctrl+V and Shift+Insert take the clipboard, a middle
    // click the primary selection, each offered decomposed (a letter and a combining accent).
    void pasteComposes()
    {
        QVERIFY(startToMenu());
        QVERIFY(desktop->setClipboard(QStringLiteral(u"e\u0301").toUtf8()));
        QVERIFY(desktop->setPrimary(QStringLiteral(u"o\u030B").toUtf8()));
        const QPoint at = openBox(QStringLiteral("alt+4"), QStringLiteral(": 4."), QPoint(3360, 4440));
        QVERIFY(!at.isNull());
        // Into the empty box first: the middle click puts the caret where it clicks.
        desktop->click(at, 2);
        desktop->keys({QStringLiteral("ctrl+v"), QStringLiteral("shift+Insert")});
        XDesktop::wait(100);
        QCOMPARE(boxText(), QStringLiteral(u"őéé"));
    }

    // A close request (the close box; on Wayland the compositor's, which nothing refuses) for a window
    // while a box of its own is open is refused: the box's own event loop would delete the window, and the
    // box with it. The window stays, the box works, and after the last box the window goes on. The About
    // window beside an exercise window is no box of its own: the exercise window goes, the About stays.
    void closeWhileABoxIsOpen_data()
    {
        addBoxRows();
    }
    void closeWhileABoxIsOpen()
    {
        QFETCH(QString, key);
        QFETCH(QString, suffix);
        QFETCH(BoxKind, kind);
        QVERIFY(startToMenu());
        const XDesktop::Window window = key.isEmpty() ? desktop->window(menuTitle) : openFromMenu(key, suffix);
        QVERIFY(window);
        const XDesktop::Window box = openKind(window, kind);
        QVERIFY2(box, "the box did not come");
        desktop->requestClose(window.id);
        XDesktop::wait(500);
        const XDesktop::Window background = desktop->window(backgroundTitle);
        QVERIFY(background);
        QVERIFY(aliveWithoutReports(background.id));
        if (kind == BoxKind::AboutBeside) {
            QVERIFY(desktop->waitForNo([&](const XDesktop::Window& w) { return w.id == window.id; }));
            QVERIFY(desktop->window(splashTitle));
            return;
        }
        QVERIFY2(desktop->window(window.title).id == window.id, "the window went while its box was open");
        QVERIFY(desktop->window(box.title, true).id == box.id);
        // Every box that follows (the steps after the first box run on), then the window itself.
        for (XDesktop::Window next = box; next; next = boxOf(window, 1500))
            QVERIFY(closeBox(next));
        QVERIFY(aliveWithoutReports(window.id));
        QVERIFY2(desktop->window(window.title).id == window.id, "the close request came back after the box");
    }

    // A close request and an Enter that come in one go (a close-box click and at once Enter, while the
    // program is busy): the window goes, and the Enter that was on its way to it runs no step of it: no
    // box comes for the window that is gone.
    void closeAndEnterTogether()
    {
        QVERIFY(startToMenu());
        const XDesktop::Window window = openFromMenu(QStringLiteral("alt+4"), QStringLiteral(": 4."));
        QVERIFY(window);
        pressButton(QStringLiteral("alt+s"));
        desktop->type(QStringLiteral("a haz"));
        QVERIFY(desktop->ping(window.id, windowTimeout) >= 0);
        program->pause();
        desktop->requestClose(window.id);
        desktop->keys({QStringLiteral("Return")});
        program->resume();
        QVERIFY(desktop->waitForNo([&](const XDesktop::Window& w) { return w.id == window.id; }, windowTimeout));
        XDesktop::wait(1500);
        QVERIFY2(!desktop->waitFor([](const XDesktop::Window& w) { return w.dialog; }, 500),
                 "a box came for the window that had gone");
        const XDesktop::Window background = desktop->window(backgroundTitle);
        QVERIFY(background);
        QVERIFY(aliveWithoutReports(background.id));
        QVERIFY(!desktop->window(menuTitle));
    }

    // A clipboard owner that never answers: Ctrl+V asks it once, and the program waits for Qt's timeout
    // (5 s) once, not once for each question; the pastes pressed again while it waits do not ask it again,
    // nor does any later one until another owner comes. What the learner types meanwhile is not lost.
    void silentClipboardOwner()
    {
        QVERIFY(startToMenu());
        const QPoint at = openBox(QStringLiteral("alt+4"), QStringLiteral(": 4."), QPoint(3360, 4440));
        QVERIFY(!at.isNull());
        const XDesktop::Window window = desktop->window(menuTitle + QStringLiteral(": 4."));
        QVERIFY(desktop->setClipboard("pasted", true));
        QVERIFY(desktop->ping(window.id, windowTimeout) >= 0);
        QElapsedTimer clock;
        clock.start();
        desktop->keys({QStringLiteral("ctrl+v")});
        XDesktop::wait(300);
        desktop->type(QStringLiteral("ab"));
        desktop->keys({QStringLiteral("ctrl+v"), QStringLiteral("shift+Insert"), QStringLiteral("ctrl+v")});
        desktop->type(QStringLiteral("c"));
        // The longest time without an answer: from Ctrl+V to the first answer, then the slowest of the
        // pings that follow for as long again as Qt's timeout.
        const qint64 sent = clock.elapsed();
        const int first = desktop->ping(window.id, 30000);
        QVERIFY2(first >= 0, "no answer within 30 s");
        qint64 longest = sent + first;
        const qint64 until = clock.elapsed() + 6000;
        while (clock.elapsed() < until) {
            const int ms = desktop->ping(window.id, 30000);
            QVERIFY(ms >= 0);
            longest = qMax<qint64>(longest, ms);
            XDesktop::wait(20);
        }
        qInfo("a paste from a clipboard owner that never answers: no answer for %lld ms at the longest", longest);
        // One timeout of Qt's and what a slow build adds, not two.
        QVERIFY2(longest < 7500, qPrintable(QStringLiteral("the program did not answer for %1 ms").arg(longest)));
        // Another owner, and the paste works again.
        QVERIFY(desktop->setClipboard("d"));
        desktop->keys({QStringLiteral("ctrl+v")});
        QVERIFY(desktop->ping(window.id, 2000) >= 0);
        QCOMPARE(boxText(), QStringLiteral("abcd"));
        QVERIFY(aliveWithoutReports(window.id));
    }

    // A dead-key layout hands the program its letters through the input method: a dead key then Space
    // gives the accent's own character, which the accent keys map as the typed key; a letter the layout
    // composes, and a Hungarian layout's letters, go in as they are.
    void keyboardLayouts_data()
    {
        QTest::addColumn<QStringList>("layout"); // setxkbmap's arguments
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        const QStringList intl{QStringLiteral("us"), QStringLiteral("-variant"), QStringLiteral("intl")};
        const QString space = QStringLiteral("space");
        QTest::newRow("US international, dead key then Space")
            << intl << QStringList{QStringLiteral("dead_acute"),     space, QStringLiteral("dead_grave"), space,
                                   QStringLiteral("dead_diaeresis"), space}
            << QStringLiteral(u"áíÁ");
        QTest::newRow("US international, dead key then a letter")
            << intl
            << QStringList{QStringLiteral("dead_acute"), QStringLiteral("a"), QStringLiteral("dead_acute"),
                           QStringLiteral("e")}
            << QStringLiteral(u"áé");
        QTest::newRow("Hungarian") << QStringList{QStringLiteral("hu")}
                                   << QStringList{QStringLiteral("odoubleacute"), QStringLiteral("udoubleacute"),
                                                  QStringLiteral("aacute")}
                                   << QStringLiteral(u"őűá");
    }
    void keyboardLayouts()
    {
        QFETCH(QStringList, layout);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QVERIFY(start(XDesktop::Manager::Openbox, layout));
        const XDesktop::Window menu = desktop->waitForTitle(menuTitle, false, windowTimeout);
        QVERIFY(menu);
        QVERIFY(waitActive(menu.id));
        QVERIFY(!openBox(QStringLiteral("alt+1"), QStringLiteral(" 1/a."), QPoint(5520, 4080)).isNull());
        desktop->keys(keys, 30);
        XDesktop::wait(100);
        QCOMPARE(boxText(), shown);
        QVERIFY(aliveWithoutReports(desktop->window(menuTitle + QStringLiteral(" 1/a.")).id));
    }

    // Without a window manager nobody activates the window again when a box closes; the program does,
    // so that Alt+E closes the exercise instead of typing "e" into the box.
    void activeAgainAfterABoxWithoutAManager()
    {
        QVERIFY(startToMenu(XDesktop::Manager::None));
        const XDesktop::Window window = openFromMenu(QStringLiteral("alt+1"), QStringLiteral(" 1/a."));
        QVERIFY(window);
        pressButton(QStringLiteral("alt+s"));
        desktop->type(QStringLiteral("x"));
        desktop->keys({QStringLiteral("Return")});
        const XDesktop::Window box =
            desktop->waitFor([&](const XDesktop::Window& w) { return isBoxOf(w, window); }, windowTimeout);
        QVERIFY(box);
        QVERIFY(waitActive(box.id));
        desktop->keys({QStringLiteral("Return")});
        QVERIFY(desktop->waitForNo([&](const XDesktop::Window& w) { return w.id == box.id; }));
        QVERIFY(waitActive(window.id, 2000));
        desktop->keys({QStringLiteral("alt+e")});
        QVERIFY(desktop->waitForTitle(menuTitle, false, windowTimeout));
        QVERIFY(desktop->waitForNo([&](const XDesktop::Window& w) { return w.id == window.id; }));
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
