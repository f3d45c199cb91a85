// The real program on Wayland itself (not through XWayland), on a private headless sway. A compositor
// sends a close request whatever the window shows; an X window manager holds it back while a modal box is
// up. Skipped where sway, wtype, wl-clipboard or Qt's Wayland platform are not installed.
#include "boxcases.h"
#include "lesson06logic/gapbanks.h"
#include "swaydesktop.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString splashTitle = QStringLiteral(u"  About Lumbó!");
const QString menuTitle = QStringLiteral(u"  Lumbó!  ---  6. lecke");
const QString backgroundTitle = QStringLiteral(u"   L U M B Ó  !");
constexpr int windowTimeout = 15000;

QString waylandMissing()
{
    if (const QString why = SwayDesktop::missing(); !why.isEmpty())
        return why;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty())
        return QStringLiteral("Qt's Wayland platform is not installed (Debian/Ubuntu: qt6-wayland)");
    return {};
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SwayDesktop> desktop;
    std::unique_ptr<QProcess> program;
    std::unique_ptr<QTemporaryDir> runtime;

    QString errors() { return QString::fromLocal8Bit(program->readAllStandardError()); }

    bool start()
    {
        desktop = std::make_unique<SwayDesktop>();
        if (!desktop->error().isEmpty()) {
            qWarning("%s", qPrintable(desktop->error()));
            return false;
        }
        runtime = std::make_unique<QTemporaryDir>();
        program = std::make_unique<QProcess>();
        QProcessEnvironment env = desktop->environment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
        // As on X11: the memory faults are watched, not the system libraries' leaks.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        program->setProcessEnvironment(env);
        program->start(QString::fromLocal8Bit(qgetenv("LUMBO_PROGRAM")), {});
        if (!program->waitForStarted(10000))
            return false;
        const SwayDesktop::Window menu = desktop->waitFor(
            [](const SwayDesktop::Window& w) { return w.title == menuTitle && w.focused; }, windowTimeout);
        if (!menu)
            qWarning("no main menu came up: %s", qPrintable(errors()));
        return bool(menu);
    }

    SwayDesktop::Window titled(const QString& title, int timeoutMs = windowTimeout)
    {
        return desktop->waitFor([&](const SwayDesktop::Window& w) { return w.title == title; }, timeoutMs);
    }

    // The windows of a title, the box above the window among them (a box has its window's caption).
    QList<SwayDesktop::Window> allTitled(const QString& title)
    {
        QList<SwayDesktop::Window> found;
        for (const SwayDesktop::Window& w : desktop->windows())
            if (w.title == title)
                found.append(w);
        return found;
    }

    // A box of the window: another window whose caption begins with the window's (the menu's How to adds
    // to it), with the focus.
    SwayDesktop::Window boxOf(const SwayDesktop::Window& window, int timeoutMs = windowTimeout)
    {
        return desktop->waitFor(
            [&](const SwayDesktop::Window& w) {
                return w.id != window.id && w.title.startsWith(window.title) && w.focused;
            },
            timeoutMs);
    }

    bool alive()
    {
        const QString text = errors();
        if (program->state() != QProcess::Running || text.contains(QLatin1String("Sanitizer"))
            || text.contains(QLatin1String("runtime error"))) {
            qWarning("the program is %s: %s", program->state() == QProcess::Running ? "running" : "gone",
                     qPrintable(text));
            return false;
        }
        return true;
    }

    SwayDesktop::Window openKind(const SwayDesktop::Window& window, BoxKind kind)
    {
        switch (kind) {
        case BoxKind::HowTo: desktop->keys({QStringLiteral("alt+h"), QStringLiteral("h")}); return boxOf(window);
        case BoxKind::AboutBeside:
            desktop->keys({QStringLiteral("alt+h"), QStringLiteral("a")});
            return titled(splashTitle);
        default: break;
        }
        desktop->keys({QStringLiteral("alt+s")});
        QTest::qWait(300);
        if (const QString text = typedFor(kind, window.title); !text.isEmpty())
            desktop->type(text);
        switch (kind) {
        case BoxKind::Solution: desktop->keys({QStringLiteral("alt+u")}); return boxOf(window);
        case BoxKind::Done: {
            // Exercise 6 for Karin: her forms typed into the first two gaps, Start wrote the others.
            const auto gaps = personGaps();
            for (qsizetype gap = 0; gap < qsizetype(gaps.size()); ++gap) {
                if (gap < 2)
                    desktop->type(gaps[gap].forms[0].toString());
                desktop->keys({QStringLiteral("Return")});
                const bool last = gap + 1 == qsizetype(gaps.size());
                const SwayDesktop::Window box = boxOf(window, last ? windowTimeout : 300);
                if (last || box)
                    return last ? box : SwayDesktop::Window{};
            }
            return {};
        }
        default: break;
        }
        desktop->keys({QStringLiteral("Return")});
        return boxOf(window);
    }

private Q_SLOTS:
    void init()
    {
        if (const QString why = waylandMissing(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }

    void cleanup()
    {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished(5000);
        }
        program.reset();
        desktop.reset();
    }

    // End in the menu ends the program on Wayland, every time: Qt 6.4's own teardown there could wait
    // for ever for its event thread (the storm found a program without windows that never ended).
    void endEndsTheProgram()
    {
        for (int run = 0; run < 8; ++run) {
            cleanup();
            QVERIFY(start());
            desktop->keys({QStringLiteral("alt+e")});
            QVERIFY2(program->waitForFinished(15000),
                     qPrintable(QStringLiteral("run %1: the program did not end after End").arg(run)));
            QCOMPARE(program->exitStatus(), QProcess::NormalExit);
            QCOMPARE(program->exitCode(), 0);
        }
    }

    // sway's close (its kill, what the close box does) of a window while a box of its own is open is
    // refused, as X11 refuses it: the window stays, the box works, and nothing crashes. The About window
    // beside an exercise window is no box of its own: the exercise window goes.
    void closeWhileABoxIsOpen_data()
    {
        addBoxRows({QStringLiteral("1/a, How to"), QStringLiteral("6, wrong answer"), QStringLiteral("6, How to")});
    }
    void closeWhileABoxIsOpen()
    {
        QFETCH(QString, key);
        QFETCH(QString, suffix);
        QFETCH(BoxKind, kind);
        QVERIFY(start());
        if (!key.isEmpty())
            desktop->keys({key});
        const SwayDesktop::Window window = desktop->waitFor(
            [&](const SwayDesktop::Window& w) { return w.title == menuTitle + suffix && w.focused; }, windowTimeout);
        QVERIFY(window);
        const SwayDesktop::Window box = openKind(window, kind);
        QVERIFY2(box, "the box did not come");
        desktop->requestClose(window.id);
        QTest::qWait(1000);
        QVERIFY(alive());
        const auto present = [&](qint64 id) {
            const QList<SwayDesktop::Window> now = desktop->windows();
            return std::any_of(now.cbegin(), now.cend(), [id](const SwayDesktop::Window& w) { return w.id == id; });
        };
        if (kind == BoxKind::AboutBeside) {
            QVERIFY(desktop->waitForNo([&](const SwayDesktop::Window& w) { return w.id == window.id; }));
            QVERIFY(titled(splashTitle, 1000));
            QVERIFY(alive());
            return;
        }
        QVERIFY2(present(window.id), "the window went while its box was open");
        QVERIFY(present(box.id));
        // Every box that follows, then the window is still there and the program still works.
        for (SwayDesktop::Window next = box; next; next = boxOf(window, 1500)) {
            desktop->focus(next.id);
            desktop->keys({QStringLiteral("Return")});
            QVERIFY(desktop->waitForNo([&](const SwayDesktop::Window& w) { return w.id == next.id; }, windowTimeout));
        }
        QVERIFY(alive());
        QVERIFY2(present(window.id), "the close request came back after the box");
        QCOMPARE(allTitled(window.title).size(), 1);
        // An exercise window still answers: Alt+E closes it and the menu comes back.
        if (window.title != menuTitle) {
            desktop->focus(window.id);
            desktop->keys({QStringLiteral("alt+e")});
            QVERIFY(desktop->waitForNo([&](const SwayDesktop::Window& w) { return w.id == window.id; }, windowTimeout));
            QVERIFY(titled(menuTitle));
            QVERIFY(alive());
        }
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
