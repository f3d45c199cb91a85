// What a learner with a screen reader hears: the real program on a private X server with openbox, read
// over a real AT-SPI bus by a listener (heard.py) that reports what a screen reader such as Orca turns
// into speech for keyboard users: the name and description of the object that takes the focus, a
// description that changes on the object with the focus, an announcement. ctest runs this inside
// dbus-run-session, so the session bus and the accessibility bus are the test's own.
#include "support/sanitizers.h"
#include "xdesktop.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString menuTitle = QStringLiteral(u"  Lumbó!  ---  6. lecke");
constexpr int timeout = 15000;

// One event heard: what it is ("focus", "description", "announcement"), the object's role and name, and
// the text a screen reader reads (the description, or the announcement).
struct Heard
{
    QString kind;
    QString role;
    QString name;
    QString text;
    bool onFocus = false; // a description that changed on the object with the focus
};

// A process of the test's, ended when the test ends however it went.
class Child
{
public:
    Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
    {
        process.setProcessEnvironment(env);
        process.start(program, arguments);
    }
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000)) {
                process.kill();
                process.waitForFinished(3000);
            }
        }
    }
    QProcess process;
};

} // namespace

class TestHeard : public QObject
{
    Q_OBJECT

    std::unique_ptr<XDesktop> desktop;
    std::unique_ptr<Child> bus;
    std::unique_ptr<Child> listener;
    std::unique_ptr<Child> program;
    QTemporaryDir runtime;
    QList<Heard> heard;

    // What the listener has printed since the last call, added to heard.
    void listen()
    {
        while (listener->process.canReadLine()) {
            const QStringList f = QString::fromUtf8(listener->process.readLine()).chopped(1).split(u'\t');
            if (f.size() >= 4)
                heard.append({f.at(0), f.at(1), f.at(2), f.at(3), f.value(4) == u"focused"});
        }
    }

    // Waits until something heard from index from on matches; its index, or -1.
    qsizetype waitHeard(qsizetype from, const std::function<bool(const Heard&)>& match, int ms = timeout)
    {
        QDeadlineTimer deadline(ms);
        for (;;) {
            listener->process.waitForReadyRead(50);
            listen();
            for (qsizetype i = from; i < heard.size(); ++i)
                if (match(heard.at(i)))
                    return i;
            if (deadline.hasExpired())
                return -1;
        }
    }

    bool waitActive(xcb_window_t id)
    {
        QDeadlineTimer deadline(timeout);
        while (desktop->activeWindow() != id) {
            if (deadline.hasExpired())
                return false;
            XDesktop::wait(10);
        }
        // The second ping's answer comes after the program has acted on the focus change.
        return desktop->ping(id, timeout) >= 0 && desktop->ping(id, timeout) >= 0;
    }

    // The Feedback label's line as last heard (its description); empty before any.
    QString feedbackLine() const
    {
        for (qsizetype i = heard.size() - 1; i >= 0; --i)
            if (heard.at(i).kind == u"description" && heard.at(i).name == u"Feedback")
                return heard.at(i).text;
        return {};
    }

    // What was heard from index from to index to, a line each.
    QString transcript(qsizetype from = 0, qsizetype to = -1) const
    {
        QStringList out;
        for (const Heard& h : heard.mid(from, to < 0 ? -1 : to - from))
            out.append(QStringLiteral("%1 [%2 \"%3\"] %4%5")
                           .arg(h.kind, h.role, h.name, h.text, h.onFocus ? QStringLiteral(" (focused)") : QString()));
        return out.join(u'\n');
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QFAIL("no session bus: run this under dbus-run-session, as ctest does");
        desktop = std::make_unique<XDesktop>();
        QVERIFY2(desktop->error().isEmpty(), qPrintable(desktop->error()));
        QProcessEnvironment env = desktop->environment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // The accessibility bus of this session, and the registry on it, at once.
        bus = std::make_unique<Child>(QString::fromLocal8Bit(qgetenv("LUMBO_ATSPI_BUS_LAUNCHER")),
                                      QStringList{QStringLiteral("--launch-immediately")}, env);
        QVERIFY(bus->process.waitForStarted(10000));
        listener = std::make_unique<Child>(QString::fromLocal8Bit(qgetenv("LUMBO_PYTHON")),
                                           QStringList{QString::fromLocal8Bit(qgetenv("LUMBO_HEARD"))}, env);
        QVERIFY(listener->process.waitForStarted(10000));
        QDeadlineTimer ready(timeout);
        while (!listener->process.canReadLine() && !ready.hasExpired())
            listener->process.waitForReadyRead(100);
        QCOMPARE(QString::fromUtf8(listener->process.readLine()).trimmed(), QStringLiteral("ready"));

        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        program = std::make_unique<Child>(QString::fromLocal8Bit(qgetenv("LUMBO_PROGRAM")), QStringList{}, env);
        QVERIFY(program->process.waitForStarted(10000));
        const XDesktop::Window menu = desktop->waitForTitle(menuTitle, false, timeout);
        QVERIFY2(menu, "no main menu came up");
        QVERIFY(waitActive(menu.id));
        // The program is on the bus: the menu's buttons are heard as they take the focus.
        QVERIFY2(waitHeard(0, [](const Heard& h) { return h.kind == u"focus"; }) >= 0,
                 "nothing heard from the program over AT-SPI");
    }

    void cleanupTestCase()
    {
        program.reset();
        listener.reset();
        bus.reset();
        desktop.reset();
    }

    // After a refused answer and the wrong-answer box's OK, the focus comes back to the answer box: a
    // screen reader reads that box's name and description, so the line must be there (or be announced),
    // and not only on the label, which never takes the focus.
    void wrongAnswerLineIsHeard_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("typed");
        QTest::newRow("1/a") << QStringLiteral("alt+1") << QStringLiteral(" 1/a.") << QStringLiteral("x");
        QTest::newRow("4") << QStringLiteral("alt+4") << QStringLiteral(": 4.") << QStringLiteral("x");
        QTest::newRow("5") << QStringLiteral("alt+5") << QStringLiteral(": 5.") << QStringLiteral("x");
    }
    void wrongAnswerLineIsHeard()
    {
        QFETCH(QString, key);
        QFETCH(QString, suffix);
        QFETCH(QString, typed);
        desktop->keys({key});
        const XDesktop::Window window = desktop->waitForTitle(menuTitle + suffix, false, timeout);
        QVERIFY(window);
        QVERIFY(waitActive(window.id));
        desktop->keys({QStringLiteral("alt+s")});
        XDesktop::wait(250);
        desktop->type(typed);
        listen();
        const qsizetype submitted = heard.size();
        desktop->keys({QStringLiteral("Return")});
        // Every box that comes (exercise 4 tidies a sentence first), closed with its OK.
        for (;;) {
            const XDesktop::Window box = desktop->waitFor([](const XDesktop::Window& w) { return w.dialog; }, 3000);
            if (!box)
                break;
            QVERIFY(waitActive(box.id));
            desktop->keys({QStringLiteral("Return")});
            QVERIFY(desktop->waitForNo([&](const XDesktop::Window& w) { return w.id == box.id; }));
        }
        QVERIFY(waitActive(window.id));
        listen();
        // The label says the line (its description), as it did before; a progress line is not it.
        QString line;
        QDeadlineTimer deadline(timeout);
        while ((line = feedbackLine()).isEmpty() || line.contains(QLatin1String(" done"))) {
            if (deadline.hasExpired()) {
                qInfo("heard since the answer was sent:\n%s", qPrintable(transcript(submitted)));
                QFAIL("the label never said a wrong-answer line");
            }
            listener->process.waitForReadyRead(50);
            listen();
        }
        // Heard where a screen reader reads it: in the description of the box the focus comes back to, or
        // announced.
        const auto spoken = [&line](const Heard& h) {
            return h.text.contains(line) && (h.kind == u"focus" || h.kind == u"announcement");
        };
        const qsizetype at = waitHeard(submitted, spoken);
        if (at < 0) {
            qInfo("heard since the answer was sent:\n%s", qPrintable(transcript(submitted)));
            QFAIL(qPrintable(QStringLiteral("\"%1\" was never read on the focus nor announced").arg(line)));
        }
        qInfo("heard: %s", qPrintable(transcript(at, at + 1)));
        // Back to the menu for the next exercise.
        desktop->keys({QStringLiteral("alt+e")});
        QVERIFY(desktop->waitForNo([&](const XDesktop::Window& w) { return w.id == window.id; }));
        const XDesktop::Window menu = desktop->waitForTitle(menuTitle, false, timeout);
        QVERIFY(menu);
        QVERIFY(waitActive(menu.id));
    }
};

QTEST_GUILESS_MAIN(TestHeard)
#include "tst_heard.moc"
