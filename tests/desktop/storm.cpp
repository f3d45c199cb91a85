// The storm: the real program driven at random for as long as asked, as a learner's desktop would drive it,
// on a private Xvfb with openbox or on a headless sway (the program on Wayland itself). Clicks anywhere
// and into the windows, keys (letters, the accent keys, dead keys, access keys, Enter, Tab, paste and
// copy), close requests (alone, and with an Enter in the same flush), clipboard owners that come and go
// (none, one that answers, one that never answers, one with megabytes), keyboard maps and screens that
// change. The program is started again whenever it ends. Counted: actions, starts, crashes (a signal, or
// an exit status other than 0), sanitizer reports, and on X11 stalls: a _NET_WM_PING round trip over
// 500 ms. A paste from the owner that never answers holds the program for Qt's clipboard timeout; such a
// wait is counted apart, and as a stall when it lasts longer than one timeout.
//
//   lumbo_storm --desktop openbox|sway --seconds N [--seed S] [--logs DIR]
//
// The program is LUMBO_PROGRAM (or --program). Every report (crash, sanitizer, stall) keeps the program's
// error output in the logs folder, with the last actions before it. The last line is the summary; the exit
// status is 0 when there was no crash, no report and no stall.
#include "swaydesktop.h"
#include "xdesktop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>

namespace {

constexpr int stallMs = 500;
// Qt's clipboard timeout on X11, and what the sanitizers and a busy machine may add to it.
constexpr int clipboardTimeoutMs = 5000;
constexpr int clipboardSlackMs = 700;

// A window as either desktop sees it.
struct Place
{
    quint64 id = 0;
    QString title;
    QRect rect;
    bool dialog = false;
};

// What the storm needs of a desktop.
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual QString name() const = 0;
    virtual QString error() const = 0;
    virtual QProcessEnvironment environment() const = 0;
    virtual QList<Place> windows() const = 0;
    virtual void click(QPoint at, int button) = 0;
    virtual void keys(const QStringList& keys) = 0;
    virtual void requestClose(quint64 id) = 0;
    // The close request and an Enter in one flush, as a close-box click followed at once by Enter.
    virtual void closeAndEnter(quint64 id) = 0;
    enum class Owner { None, Live, Dead, Huge };
    virtual void clipboard(Owner owner, const QByteArray& text) = 0;
    virtual QString changeKeyboard(int which) = 0;
    virtual QString changeScreens(int which) = 0;
    virtual QRect screen() const = 0;
    // A ping round trip to the program in ms, -1 when it did not answer within timeoutMs; nothing where
    // the desktop cannot ask (canPing).
    virtual bool canPing() const = 0;
    virtual std::optional<int> ping(int timeoutMs) = 0;
    // The last answered ping's round trip in microseconds (the ms above are whole); after one that was
    // not answered, what the other windows answered.
    qint64 lastPingMicroseconds = 0;
    QString lastPingNote;
};

class OpenboxDesktop final : public Desktop
{
public:
    OpenboxDesktop() : x(XDesktop::Manager::Openbox, QSize(3840, 1200)) {}
    QString name() const override { return QStringLiteral("openbox"); }
    QString error() const override { return x.error(); }
    QProcessEnvironment environment() const override
    {
        QProcessEnvironment env = x.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }
    QList<Place> windows() const override
    {
        QList<Place> places;
        for (const XDesktop::Window& w : x.windows())
            places.append({w.id, w.title, x.frame(w.id), w.dialog});
        return places;
    }
    void click(QPoint at, int button) override { x.click(at, button); }
    void keys(const QStringList& keys) override { x.keys(keys, 2); }
    void requestClose(quint64 id) override { x.requestClose(xcb_window_t(id)); }
    void closeAndEnter(quint64 id) override
    {
        // The Enter is on its way (xdotool pending) as the close request goes: both wait in the program's
        // queue together.
        QProcess enter;
        enter.setProcessEnvironment(x.environment());
        enter.start(QStringLiteral("xdotool"), {QStringLiteral("sleep"), QStringLiteral("0.002"), QStringLiteral("key"),
                                                QStringLiteral("Return")});
        enter.waitForStarted();
        x.requestClose(xcb_window_t(id));
        enter.waitForFinished(10000);
    }
    void clipboard(Owner owner, const QByteArray& text) override
    {
        if (owner == Owner::None)
            x.clearClipboard();
        else
            x.setClipboard(text, owner == Owner::Dead);
    }
    QString changeKeyboard(int which) override
    {
        static const QList<QStringList> maps{{QStringLiteral("us")},
                                             {QStringLiteral("us"), QStringLiteral("-variant"), QStringLiteral("intl")},
                                             {QStringLiteral("hu")},
                                             {QStringLiteral("de")},
                                             {QStringLiteral("fr")}};
        const QStringList& map = maps.at(which % maps.size());
        x.setKeyboard(map);
        return map.join(u' ');
    }
    QString changeScreens(int which) override
    {
        // The root is 3840 x 1200: one monitor over all of it, or two, the primary one not at the origin.
        x.run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("L")});
        x.run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("R")});
        switch (which % 3) {
        case 0: return QStringLiteral("one screen");
        case 1:
            x.run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("L"),
                                             QStringLiteral("1280/340x1024/270+2560+0"), QStringLiteral("none")});
            x.run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("R"),
                                             QStringLiteral("2560/680x1200/320+0+0"), QStringLiteral("none")});
            x.run(QStringLiteral("xrandr"),
                  {QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--primary")});
            return QStringLiteral("two screens, L primary at 2560");
        default:
            x.run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("L"),
                                             QStringLiteral("800/210x600/160+0+0"), QStringLiteral("none")});
            return QStringLiteral("an 800x600 monitor");
        }
    }
    QRect screen() const override { return QRect(QPoint(0, 0), x.screenSize()); }
    bool canPing() const override { return true; }
    std::optional<int> ping(int timeoutMs) override
    {
        // The background lives longest; a window that goes while the ping is on its way never answers,
        // so a ping without an answer counts only when its window is still there. Only the program's
        // windows (their captions all name it): openbox puts up a prompt of its own when a window does
        // not answer its close box at once, and the prompt answers no ping.
        QList<XDesktop::Window> all = x.windows();
        all.removeIf([](const XDesktop::Window& w) {
            return !w.title.contains(QStringLiteral(u"Lumbó")) && !w.title.contains(QStringLiteral(u"L U M B Ó"));
        });
        if (all.isEmpty())
            return std::nullopt;
        xcb_window_t target = all.first().id;
        for (const XDesktop::Window& w : all)
            if (w.title == QStringLiteral(u"   L U M B Ó  !"))
                target = w.id;
        QElapsedTimer clock;
        clock.start();
        const int ms = x.ping(target, timeoutMs);
        lastPingMicroseconds = clock.nsecsElapsed() / 1000;
        lastPingNote.clear();
        if (ms < 0) {
            const QList<XDesktop::Window> now = x.windows();
            if (std::none_of(now.cbegin(), now.cend(), [target](const XDesktop::Window& w) { return w.id == target; }))
                return std::nullopt;
            // Which window did not answer, and whether the others do.
            for (const XDesktop::Window& w : now)
                lastPingNote += QStringLiteral("0x%1 \"%2\"%3 %4: %5 ms\n")
                                    .arg(w.id, 0, 16)
                                    .arg(w.title)
                                    .arg(w.dialog ? QStringLiteral(" (box)") : QString())
                                    .arg(w.id == target ? QStringLiteral("pinged") : QStringLiteral("again"))
                                    .arg(x.ping(w.id, 2000));
        }
        return ms;
    }

private:
    XDesktop x;
};

class SwayStormDesktop final : public Desktop
{
public:
    QString name() const override { return QStringLiteral("sway"); }
    QString error() const override { return s.error(); }
    QProcessEnvironment environment() const override { return s.environment(); }
    QList<Place> windows() const override
    {
        QList<Place> places;
        for (const SwayDesktop::Window& w : s.windows())
            places.append({quint64(w.id), w.title, w.rect, false});
        return places;
    }
    void click(QPoint at, int button) override { s.click(at, button); }
    void keys(const QStringList& keys) override { s.keys(keys); }
    void requestClose(quint64 id) override { s.requestClose(qint64(id)); }
    void closeAndEnter(quint64 id) override
    {
        QProcess enter;
        enter.setProcessEnvironment(s.environment());
        enter.start(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Return")});
        s.requestClose(qint64(id));
        enter.waitForFinished(10000);
    }
    void clipboard(Owner owner, const QByteArray& text) override
    {
        if (owner == Owner::None)
            s.clearClipboard();
        else
            s.setClipboard(text, owner == Owner::Dead);
    }
    QString changeKeyboard(int which) override
    {
        static const QStringList layouts{QStringLiteral("us"), QStringLiteral("hu"), QStringLiteral("de")};
        const QString layout = layouts.at(which % layouts.size());
        s.command(QStringLiteral("input type:keyboard xkb_layout ") + layout);
        return layout;
    }
    QString changeScreens(int which) override
    {
        switch (which % 4) {
        case 0:
            s.command(QStringLiteral("output HEADLESS-1 resolution 1280x1024 scale 1"));
            return QStringLiteral("1280x1024");
        case 1:
            s.command(QStringLiteral("output HEADLESS-1 resolution 800x600 scale 1"));
            return QStringLiteral("800x600");
        case 2: s.command(QStringLiteral("output HEADLESS-1 scale 2")); return QStringLiteral("scale 2");
        default:
            // A second output comes, or goes when it is there.
            if (!s.command(QStringLiteral("output HEADLESS-2 enable, output HEADLESS-2 position 1280 0")))
                s.command(QStringLiteral("create_output"));
            else if (QRandomGenerator::global()->bounded(2))
                s.command(QStringLiteral("output HEADLESS-2 disable"));
            return QStringLiteral("a second output");
        }
    }
    QRect screen() const override { return QRect(0, 0, 1280, 1024); }
    bool canPing() const override { return false; }
    std::optional<int> ping(int) override { return std::nullopt; }

private:
    SwayDesktop s;
};

struct Counts
{
    qint64 actions = 0;
    int starts = 0;
    int crashes = 0;
    int reports = 0;
    int stalls = 0;
    int pings = 0;
    int clipboardWaits = 0;
    int windowlessRestarts = 0; // started again after 20 s without a window on the screen
    int longestClipboardWait = 0;
    QList<qint64> times; // microseconds
};

class Storm
{
public:
    Storm(Desktop& desktop, QString program, QString logs, quint32 seed)
        : d(desktop), program(std::move(program)), logs(std::move(logs)), random(seed)
    {}

    int run(qint64 seconds)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 lastReport = 0;
        while (clock.elapsed() < seconds * 1000) {
            if (!process || process->state() == QProcess::NotRunning) {
                if (process)
                    ended();
                start();
            }
            act();
            checkAnswer();
            if (clock.elapsed() - lastReport >= 60000) {
                lastReport = clock.elapsed();
                std::printf("%s\n", qPrintable(summary(clock.elapsed() / 1000)));
                std::fflush(stdout);
            }
        }
        if (process) {
            process->kill();
            process->waitForFinished(10000);
            scanErrors(false);
        }
        std::printf("%s\n", qPrintable(summary(clock.elapsed() / 1000)));
        std::fflush(stdout);
        return c.crashes == 0 && c.reports == 0 && c.stalls == 0 ? 0 : 1;
    }

private:
    QString summary(qint64 seconds)
    {
        QList<qint64> sorted = c.times;
        std::sort(sorted.begin(), sorted.end());
        const QString median = sorted.isEmpty() ? QStringLiteral("-")
                                                : QString::number(double(sorted.at(sorted.size() / 2)) / 1000, 'f', 1);
        QString line = QStringLiteral("storm %1: %2 s, %3 actions, %4 starts, %5 crashes, %6 sanitizer reports, ")
                           .arg(d.name())
                           .arg(seconds)
                           .arg(c.actions)
                           .arg(c.starts)
                           .arg(c.crashes)
                           .arg(c.reports);
        if (c.windowlessRestarts > 0)
            line += QStringLiteral("%1 starts after 20 s without a window, ").arg(c.windowlessRestarts);
        if (d.canPing())
            line +=
                QStringLiteral("%1 stalls (%2 pings, median %3 ms, slowest %4 ms; %5 pastes waited for a "
                               "silent clipboard owner, the longest %6 ms)")
                    .arg(c.stalls)
                    .arg(c.pings)
                    .arg(median)
                    .arg(sorted.isEmpty() ? QStringLiteral("-") : QString::number(double(sorted.last()) / 1000, 'f', 1))
                    .arg(c.clipboardWaits)
                    .arg(c.longestClipboardWait);
        else
            line += QStringLiteral("stalls not measured (no ping on this desktop)");
        return line;
    }

    void note(const QString& action)
    {
        ++c.actions;
        recent.push_back(QStringLiteral("%1 %2").arg(c.actions).arg(action));
        if (recent.size() > 40)
            recent.pop_front();
    }

    void start()
    {
        ++c.starts;
        runtime = std::make_unique<QTemporaryDir>();
        process = std::make_unique<QProcess>();
        QProcessEnvironment env = d.environment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        env.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("print_stacktrace=1"));
        process->setProcessEnvironment(env);
        errorFile = QDir(logs).filePath(QStringLiteral("%1-start-%2.err").arg(d.name()).arg(c.starts));
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(errorFile);
        process->start(program, {});
        process->waitForStarted(10000);
        startedAt.start();
        note(QStringLiteral("start"));
        // The splash, then the menu: wait for the program's first windows, as a learner would look.
        QTest::qWait(1500);
    }

    // Counts what the program's error output holds; keeps it when it tells of a fault.
    void scanErrors(bool crashed)
    {
        QFile file(errorFile);
        QByteArray text;
        if (file.open(QIODevice::ReadOnly))
            text = file.readAll();
        file.close();
        const int reports = int(text.count("ERROR: AddressSanitizer") + text.count("runtime error:")
                                + text.count("ERROR: LeakSanitizer"));
        c.reports += reports;
        if (reports > 0 || crashed) {
            QFile actions(errorFile + QStringLiteral(".actions"));
            if (actions.open(QIODevice::WriteOnly))
                for (const QString& a : recent)
                    actions.write(a.toUtf8() + '\n');
            std::printf("%s: %s%d sanitizer reports, see %s\n", qPrintable(d.name()), crashed ? "crash, " : "", reports,
                        qPrintable(errorFile));
            std::fflush(stdout);
        } else {
            QFile::remove(errorFile);
        }
    }

    void ended()
    {
        const bool crashed = process->exitStatus() == QProcess::CrashExit || process->exitCode() != 0;
        if (crashed)
            ++c.crashes;
        scanErrors(crashed);
        process.reset();
    }

    int pick(int n) { return int(random.bounded(n)); }

    QPoint inside(const QRect& r) { return {r.left() + pick(qMax(1, r.width())), r.top() + pick(qMax(1, r.height()))}; }

    void act()
    {
        QTest::qWait(pick(40));
        const QList<Place> windows = d.windows();
        // With every window of the program iconified (the window menu of a title bar) nothing is left to
        // click, close or ping: after a while without one, a new start.
        if (!windows.isEmpty() || !withoutWindows.isValid())
            withoutWindows.start();
        if (withoutWindows.elapsed() > 20000 && process && process->state() == QProcess::Running) {
            note(QStringLiteral("no window on the screen for 20 s: a new start"));
            ++c.windowlessRestarts;
            process->kill();
            process->waitForFinished(10000);
            scanErrors(false);
            process.reset();
            withoutWindows.invalidate();
            return;
        }
        const int roll = pick(1000);
        if (roll < 300) {
            key();
        } else if (roll < 400) {
            word();
        } else if (roll < 650) {
            click(windows);
        } else if (roll < 675) {
            if (!windows.isEmpty()) {
                const Place& w = windows.at(pick(int(windows.size())));
                d.requestClose(w.id);
                note(QStringLiteral("close request to ") + w.title);
            }
        } else if (roll < 690) {
            if (!windows.isEmpty()) {
                const Place& w = windows.at(pick(int(windows.size())));
                d.closeAndEnter(w.id);
                note(QStringLiteral("close request and Enter to ") + w.title);
            }
        } else if (roll < 730) {
            clipboard();
        } else if (roll < 740) {
            note(QStringLiteral("keyboard ") + d.changeKeyboard(pick(100)));
        } else if (roll < 750) {
            note(QStringLiteral("screens: ") + d.changeScreens(pick(100)));
        } else {
            // Access keys, the likeliest way on through the program.
            static const QStringList access{
                QStringLiteral("alt+s"),  QStringLiteral("alt+n"),  QStringLiteral("alt+u"), QStringLiteral("alt+e"),
                QStringLiteral("alt+c"),  QStringLiteral("alt+p"),  QStringLiteral("alt+1"), QStringLiteral("alt+2"),
                QStringLiteral("alt+3"),  QStringLiteral("alt+4"),  QStringLiteral("alt+5"), QStringLiteral("alt+6"),
                QStringLiteral("alt+7"),  QStringLiteral("alt+8"),  QStringLiteral("alt+h"), QStringLiteral("alt+o"),
                QStringLiteral("Return"), QStringLiteral("Escape"), QStringLiteral("Tab")};
            const QString k = access.at(pick(int(access.size())));
            d.keys({k});
            note(k);
        }
    }

    void key()
    {
        static const QStringList pool{QStringLiteral("a"),
                                      QStringLiteral("e"),
                                      QStringLiteral("k"),
                                      QStringLiteral("z"),
                                      QStringLiteral("A"),
                                      QStringLiteral("space"),
                                      QStringLiteral("period"),
                                      QStringLiteral("BackSpace"),
                                      QStringLiteral("Delete"),
                                      QStringLiteral("Left"),
                                      QStringLiteral("Right"),
                                      QStringLiteral("Home"),
                                      QStringLiteral("End"),
                                      QStringLiteral("shift+Tab"),
                                      QStringLiteral("ctrl+Return"),
                                      QStringLiteral("shift+Return"),
                                      QStringLiteral("ctrl+a"),
                                      QStringLiteral("ctrl+c"),
                                      QStringLiteral("ctrl+v"),
                                      QStringLiteral("shift+Insert"),
                                      QStringLiteral("ctrl+z"),
                                      QStringLiteral("apostrophe"),
                                      QStringLiteral("semicolon"),
                                      QStringLiteral("grave"),
                                      QStringLiteral("backslash"),
                                      QStringLiteral("bracketleft"),
                                      QStringLiteral("bracketright"),
                                      QStringLiteral("minus"),
                                      QStringLiteral("equal"),
                                      QStringLiteral("0"),
                                      QStringLiteral("shift+apostrophe"),
                                      QStringLiteral("shift+semicolon"),
                                      QStringLiteral("shift+bracketleft"),
                                      QStringLiteral("dead_acute"),
                                      QStringLiteral("dead_diaeresis"),
                                      QStringLiteral("dead_doubleacute"),
                                      QStringLiteral("F1"),
                                      QStringLiteral("F10"),
                                      QStringLiteral("Menu"),
                                      QStringLiteral("Up"),
                                      QStringLiteral("Down"),
                                      QStringLiteral("Page_Down")};
        const QString k = pool.at(pick(int(pool.size())));
        if (k == QLatin1String("ctrl+v") || k == QLatin1String("shift+Insert"))
            pasted();
        d.keys({k});
        note(k);
    }

    void word()
    {
        // Answers and near answers, typed with the accent keys: "a h'zak.", "En tan'r vagyok".
        static const QStringList words{QStringLiteral("a haz"),    QStringLiteral("A h'zak."),
                                       QStringLiteral("en tan'r"), QStringLiteral("k"),
                                       QStringLiteral("ok"),       QStringLiteral("b;l"),
                                       QStringLiteral("r=l"),      QStringLiteral("A fi'k vagyunk.")};
        const QString w = words.at(pick(int(words.size())));
        QStringList names;
        for (QChar ch : w) {
            switch (ch.unicode()) {
            case u' ': names.append(QStringLiteral("space")); break;
            case u'.': names.append(QStringLiteral("period")); break;
            case u'\'': names.append(QStringLiteral("apostrophe")); break;
            case u';': names.append(QStringLiteral("semicolon")); break;
            case u'=': names.append(QStringLiteral("equal")); break;
            default: names.append(QString(ch));
            }
        }
        d.keys(names);
        note(QStringLiteral("typed ") + w);
    }

    void click(const QList<Place>& windows)
    {
        QPoint at;
        if (!windows.isEmpty() && pick(10) < 8)
            at = inside(windows.at(pick(int(windows.size()))).rect);
        else
            at = inside(d.screen());
        const int roll = pick(100);
        const int button = roll < 85 ? 1 : roll < 95 ? 2 : 3;
        if (button == 2)
            pasted();
        d.click(at, button);
        note(QStringLiteral("click %1 at %2,%3").arg(button).arg(at.x()).arg(at.y()));
    }

    void clipboard()
    {
        const int which = pick(4);
        const auto owner = Desktop::Owner(which);
        QByteArray text = "a h\xc3\xa1zak.";
        if (owner == Desktop::Owner::Huge)
            text = QByteArray(2 * 1024 * 1024, 'a');
        d.clipboard(owner, text);
        deadOwner = owner == Desktop::Owner::Dead;
        static const char* names[] = {"none", "live", "dead", "huge"};
        note(QStringLiteral("clipboard owner: ") + QString::fromLatin1(names[which]));
    }

    // A paste (or a middle click: Qt reads the selection) while the owner never answers.
    void pasted()
    {
        if (deadOwner)
            lastDeadPaste.start();
    }

    void checkAnswer()
    {
        if (sinceCheck.isValid() && sinceCheck.elapsed() < 250)
            return;
        sinceCheck.start();
        if (!process || process->state() != QProcess::Running || startedAt.elapsed() < 3000)
            return;
        const bool pasteWaiting = lastDeadPaste.isValid() && lastDeadPaste.elapsed() < clipboardTimeoutMs + 1000;
        const std::optional<int> ms = d.ping(20000);
        if (!ms)
            return;
        if (process->state() != QProcess::Running)
            return; // it ended meanwhile: not a stall
        ++c.pings;
        const int t = *ms < 0 ? 20000 : *ms;
        if (t > stallMs && (pasteWaiting || (lastDeadPaste.isValid() && lastDeadPaste.elapsed() <= t + 100))) {
            ++c.clipboardWaits;
            c.longestClipboardWait = qMax(c.longestClipboardWait, t);
            if (t <= clipboardTimeoutMs + clipboardSlackMs)
                return;
        }
        c.times.append(*ms < 0 ? qint64(t) * 1000 : d.lastPingMicroseconds);
        if (t > stallMs) {
            ++c.stalls;
            QFile actions(QDir(logs).filePath(QStringLiteral("%1-stall-%2.actions").arg(d.name()).arg(c.stalls)));
            if (actions.open(QIODevice::WriteOnly)) {
                actions.write(QByteArray::number(t) + " ms\n" + d.lastPingNote.toUtf8());
                for (const QString& a : recent)
                    actions.write(a.toUtf8() + '\n');
            }
            std::printf("%s: stall of %d ms after action %lld\n", qPrintable(d.name()), t, c.actions);
            std::fflush(stdout);
            if (*ms < 0) {
                // Hung: where it hangs, for the log, and then a new start (not counted as a crash).
                QProcess gdb;
                gdb.setStandardOutputFile(
                    QDir(logs).filePath(QStringLiteral("%1-stall-%2.gdb").arg(d.name()).arg(c.stalls)));
                gdb.setStandardErrorFile(QProcess::nullDevice());
                gdb.start(QStringLiteral("gdb"),
                          {QStringLiteral("-p"), QString::number(process->processId()), QStringLiteral("-batch"),
                           QStringLiteral("-ex"), QStringLiteral("thread apply all bt")});
                gdb.waitForFinished(60000);
                process->kill();
                process->waitForFinished(10000);
                scanErrors(false);
                process.reset();
            }
        }
    }

    Desktop& d;
    QString program;
    QString logs;
    QRandomGenerator random;
    Counts c;
    std::unique_ptr<QProcess> process;
    std::unique_ptr<QTemporaryDir> runtime;
    QString errorFile;
    QElapsedTimer startedAt;
    QElapsedTimer sinceCheck;
    QElapsedTimer lastDeadPaste;
    QElapsedTimer withoutWindows;
    bool deadOwner = false;
    std::deque<QString> recent;
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString desktopName = QStringLiteral("openbox");
    qint64 seconds = 60;
    quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch());
    QString program = qEnvironmentVariable("LUMBO_PROGRAM");
    QString logs = QDir::currentPath();
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& option = args.at(i);
        const QString& value = args.at(i + 1);
        if (option == QLatin1String("--desktop"))
            desktopName = value;
        else if (option == QLatin1String("--seconds"))
            seconds = value.toLongLong();
        else if (option == QLatin1String("--seed"))
            seed = value.toUInt();
        else if (option == QLatin1String("--program"))
            program = value;
        else if (option == QLatin1String("--logs"))
            logs = value;
        else {
            std::fprintf(stderr, "lumbo_storm: unknown option %s\n", qPrintable(option));
            return 2;
        }
    }
    if (program.isEmpty()) {
        std::fprintf(stderr, "lumbo_storm: no program (LUMBO_PROGRAM or --program)\n");
        return 2;
    }
    QDir().mkpath(logs);
    std::unique_ptr<Desktop> desktop;
    if (desktopName == QLatin1String("sway")) {
        if (const QString why = SwayDesktop::missing(); !why.isEmpty()) {
            std::printf("storm sway: skipped, %s\n", qPrintable(why));
            return 0;
        }
        desktop = std::make_unique<SwayStormDesktop>();
    } else {
        desktop = std::make_unique<OpenboxDesktop>();
    }
    if (!desktop->error().isEmpty()) {
        std::fprintf(stderr, "lumbo_storm: %s\n", qPrintable(desktop->error()));
        return 2;
    }
    std::printf("storm %s: seed %u, %lld s, program %s\n", qPrintable(desktop->name()), seed, seconds,
                qPrintable(program));
    std::fflush(stdout);
    Storm storm(*desktop, program, logs, seed);
    return storm.run(seconds);
}
