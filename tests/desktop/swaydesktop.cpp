/*
 * Starts a private sway in a temporary folder and drives it from outside, with a short-lived
 * helper process for each question or input. The constructor writes the configuration, launches
 * sway and polls the folder until both of its sockets are there and sway answers; a step that
 * fails leaves its reason in failure, so callers look at error() before anything else. The socket
 * paths found there feed environment(), which the helper processes run in. windows() reads sway's
 * tree, and waitFor() and waitForNo() poll it. The clipboard differs: its owner is a child process
 * that lives on between calls.
 */
#include "swaydesktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace {

// The unprivileged user that sway runs as when the tests run as root.
constexpr uid_t nobody = 65534;

// qWait runs the event loop while it waits; the QProcess objects learn of exits and pass on
// buffered input there, which a plain sleep would hold up.
void waitMs(int ms)
{
    QTest::qWait(ms);
}

} // namespace

QString SwayDesktop::missing()
{
    QStringList absent;
    for (const char* tool : {"sway", "swaymsg", "wtype", "wl-copy", "wl-paste"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            absent.append(QString::fromLatin1(tool));
    if (::geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        absent.append(QStringLiteral("setpriv"));
    if (absent.isEmpty())
        return {};
    return QStringLiteral("not installed: %1 (Debian/Ubuntu: scripts/install-deps.sh desktop)")
        .arg(absent.join(QStringLiteral(", ")));
}

SwayDesktop::SwayDesktop()
{
    // The checks go from cheap to costly and return at the first failure, before sway exists; the
    // destructor copes with a null sway.
    if (const QString why = missing(); !why.isEmpty()) {
        failure = why;
        return;
    }
    if (!runtime.isValid()) {
        failure = QStringLiteral("no runtime folder");
        return;
    }
    const bool root = ::geteuid() == 0;
    // The temporary folder is open to its owner alone, and sway, running as nobody, has to create
    // its sockets in it.
    if (root && ::chown(QFile::encodeName(runtime.path()).constData(), nobody, nobody) != 0) {
        failure = QStringLiteral("cannot hand the runtime folder to nobody");
        return;
    }
    const QString config = runtime.filePath(QStringLiteral("config"));
    {
        // The scope closes the file, and so flushes it, before sway is started and reads it.
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            failure = QStringLiteral("cannot write sway's configuration");
            return;
        }
        // With the one output at 0,0, positions in the layout and on the output are the same.
        // Without focus_follows_mouse, moving the pointer does not shift the focus; a click or
        // focus() does.
        file.write("output HEADLESS-1 resolution 1280x1024 position 0 0\n"
                   "focus_follows_mouse no\n"
                   "default_border normal\n");
        // As root the file still belongs to root, so nobody reads it through the permission for
        // others.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
    }
    // Built from nothing rather than from the system's environment, so that no display variables
    // of the session running the tests reach sway.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    env.insert(QStringLiteral("HOME"), runtime.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    sway = std::make_unique<QProcess>();
    sway->setProcessEnvironment(env);
    sway->setStandardOutputFile(QProcess::nullDevice());
    sway->setStandardErrorFile(runtime.filePath(QStringLiteral("sway.log")));
    QStringList arguments{QStringLiteral("-c"), config};
    if (root) {
        // setpriv replaces itself with sway, so the process held here is sway itself, and
        // terminate() and kill() reach it.
        sway->start(QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=%1").arg(nobody), QStringLiteral("--regid=%1").arg(nobody),
                                QStringLiteral("--clear-groups"), QStringLiteral("sway")}
                        + arguments);
    } else {
        sway->start(QStringLiteral("sway"), arguments);
    }
    if (!sway->waitForStarted(10000)) {
        failure = QStringLiteral("sway did not start");
        return;
    }
    QDeadlineTimer deadline(15000);
    const QDir dir(runtime.path());
    while (!deadline.hasExpired()) {
        // Sockets count as system files for QDir; without that filter they would not be listed.
        const QStringList sockets = dir.entryList({QStringLiteral("wayland-*")}, QDir::System);
        const QStringList ipc = dir.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        // The pattern also fits a lock file such as wayland-1.lock. The full path is kept: Wayland
        // clients accept an absolute WAYLAND_DISPLAY, so they need not share sway's
        // XDG_RUNTIME_DIR.
        for (const QString& name : sockets)
            if (!name.endsWith(QLatin1String(".lock")))
                waylandDisplay = dir.filePath(name);
        if (!waylandDisplay.isEmpty() && !ipc.isEmpty()) {
            swaySocket = dir.filePath(ipc.first());
            // A socket can exist before sway serves it, so a command without effect has to succeed
            // first. Both paths must be set by now, as command() uses them.
            if (command(QStringLiteral("nop")))
                return;
        }
        if (sway->state() != QProcess::Running)
            break;
        waitMs(20);
    }
    QFile log(runtime.filePath(QStringLiteral("sway.log")));
    log.open(QIODevice::ReadOnly);
    // The end of the log tells why: of 5000 bytes the last 2000 are shown, a shorter log whole.
    failure = QStringLiteral("sway did not come up: ") + QString::fromLocal8Bit(log.readAll().right(2000));
}

SwayDesktop::~SwayDesktop()
{
    // The clipboard owner is a client of sway, so it goes first. The runtime folder is removed
    // after this body, once the processes are gone.
    clearClipboard();
    if (sway && sway->state() != QProcess::NotRunning) {
        sway->terminate();
        if (!sway->waitForFinished(5000)) {
            sway->kill();
            sway->waitForFinished(5000);
        }
    }
}

QString SwayDesktop::error() const
{
    return failure;
}

QProcessEnvironment SwayDesktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY a program cannot fall back to an X server of the surrounding session.
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    env.insert(QStringLiteral("SWAYSOCK"), swaySocket);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return env;
}

bool SwayDesktop::command(const QString& text) const
{
    QProcess msg;
    msg.setProcessEnvironment(environment());
    msg.setStandardErrorFile(QProcess::nullDevice());
    msg.start(QStringLiteral("swaymsg"), {QStringLiteral("-s"), swaySocket, text});
    // Also false when swaymsg could not be started. Killing and then waiting keeps a running
    // process from outliving its QProcess.
    if (!msg.waitForFinished(10000)) {
        msg.kill();
        msg.waitForFinished();
        return false;
    }
    return msg.exitStatus() == QProcess::NormalExit && msg.exitCode() == 0;
}

QList<SwayDesktop::Window> SwayDesktop::windows() const
{
    QProcess msg;
    msg.setProcessEnvironment(environment());
    msg.setStandardErrorFile(QProcess::nullDevice());
    msg.start(QStringLiteral("swaymsg"), {QStringLiteral("-s"), swaySocket, QStringLiteral("-t"),
                                          QStringLiteral("get_tree"), QStringLiteral("-r")});
    if (!msg.waitForFinished(10000)) {
        msg.kill();
        msg.waitForFinished();
        return {};
    }
    QList<Window> found;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
        // sway gives a pid to windows but not to outputs, workspaces or plain containers; those
        // are just walked through.
        if (node.contains(QLatin1String("pid"))) {
            const QJsonObject r = node.value(QLatin1String("rect")).toObject();
            found.append({node.value(QLatin1String("id")).toInteger(), node.value(QLatin1String("name")).toString(),
                          QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                                r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt()),
                          node.value(QLatin1String("focused")).toBool(), node.value(QLatin1String("pid")).toInteger()});
        }
        for (const char* children : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
                walk(child.toObject());
    };
    walk(QJsonDocument::fromJson(msg.readAllStandardOutput()).object());
    return found;
}

SwayDesktop::Window SwayDesktop::waitFor(const std::function<bool(const Window&)>& match, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    // The tree is read at least once, even with a timeout of 0. Running out of time gives a Window
    // with id 0, which tests as false.
    do {
        for (const Window& w : windows())
            if (match(w))
                return w;
        waitMs(50);
    } while (!deadline.hasExpired());
    return {};
}

bool SwayDesktop::waitForNo(const std::function<bool(const Window&)>& match, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        const QList<Window> now = windows();
        if (std::none_of(now.cbegin(), now.cend(), match))
            return true;
        waitMs(50);
    } while (!deadline.hasExpired());
    return false;
}

void SwayDesktop::requestClose(qint64 id) const
{
    command(QStringLiteral("[con_id=%1] kill").arg(id));
}

void SwayDesktop::focus(qint64 id) const
{
    command(QStringLiteral("[con_id=%1] focus").arg(id));
}

void SwayDesktop::tool(const QString& program, const QStringList& arguments) const
{
    QProcess run;
    run.setProcessEnvironment(environment());
    run.setStandardOutputFile(QProcess::nullDevice());
    run.setStandardErrorFile(QProcess::nullDevice());
    run.start(program, arguments);
    if (!run.waitForFinished(10000)) {
        run.kill();
        run.waitForFinished();
    }
}

void SwayDesktop::keys(const QStringList& names) const
{
    QStringList arguments;
    // wtype hands sway a keyboard map of the keys it types, new with every run; keys that follow it at
    // once can reach the program before the map does, and be read with the one before.
    arguments << QStringLiteral("-s") << QStringLiteral("150");
    for (const QString& name : names) {
        // "ctrl+shift+a" splits into the modifiers ctrl and shift and the key a, and becomes -M
        // ctrl -M shift -k a -m shift -m ctrl: released in reverse order. The plus sign separates,
        // so that key goes by its name, "plus".
        QStringList modifiers = name.split(u'+');
        const QString key = modifiers.takeLast();
        for (QString& modifier : modifiers)
            if (modifier == QLatin1String("super"))
                modifier = QStringLiteral("logo");
        for (const QString& modifier : modifiers)
            arguments << QStringLiteral("-M") << modifier;
        arguments << QStringLiteral("-k") << key;
        for (auto m = modifiers.crbegin(); m != modifiers.crend(); ++m)
            arguments << QStringLiteral("-m") << *m;
    }
    tool(QStringLiteral("wtype"), arguments);
}

void SwayDesktop::type(const QString& text) const
{
    // The pause serves the same end as in keys(); "--" lets text that begins with a hyphen be
    // typed instead of read as an option.
    tool(QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("150"), QStringLiteral("--"), text});
}

void SwayDesktop::click(QPoint at, int button) const
{
    const QString seat = QStringLiteral("seat seat0 cursor ");
    command(seat + QStringLiteral("set %1 %2").arg(at.x()).arg(at.y()));
    // Press and release travel in one message: for button 1, "seat seat0 cursor press button1;
    // seat seat0 cursor release button1".
    command(seat + QStringLiteral("press button%1; ").arg(button) + seat
            + QStringLiteral("release button%1").arg(button));
}

bool SwayDesktop::setClipboard(const QByteArray& text, bool stalled)
{
    // An earlier offer has to go first, or the loop below could take it for the new one.
    clearClipboard();
    clipboard = std::make_unique<QProcess>();
    clipboard->setProcessEnvironment(environment());
    clipboard->setStandardOutputFile(QProcess::nullDevice());
    clipboard->setStandardErrorFile(QProcess::nullDevice());
    // In the foreground wl-copy stays this child instead of forking away, so its process id is the
    // clipboard owner's, to be stopped or killed later.
    clipboard->start(QStringLiteral("wl-copy"), {QStringLiteral("--foreground"), QStringLiteral("--type"),
                                                 QStringLiteral("text/plain;charset=utf-8")});
    if (!clipboard->waitForStarted(10000))
        return false;
    clipboard->write(text);
    // wl-copy reads to the end of its input before it offers anything. A text larger than the pipe
    // holds is written on while waitMs() runs the event loop.
    clipboard->closeWriteChannel();
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QProcess list;
        list.setProcessEnvironment(environment());
        list.setStandardErrorFile(QProcess::nullDevice());
        list.start(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")});
        list.waitForFinished(5000);
        if (list.readAllStandardOutput().contains("text/plain")) {
            // Stopped after the offer has been seen, since a stopped process could not make it.
            // Listing the types needs no answer from the owner; fetching the text does.
            if (stalled)
                ::kill(pid_t(clipboard->processId()), SIGSTOP);
            return true;
        }
        waitMs(20);
    }
    return false;
}

void SwayDesktop::clearClipboard()
{
    if (!clipboard)
        return;
    // The process id is 0 once the process has ended, and a signal to 0 would go to the test's own
    // process group.
    if (clipboard->state() != QProcess::NotRunning) {
        ::kill(pid_t(clipboard->processId()), SIGCONT);
        clipboard->kill();
        clipboard->waitForFinished(5000);
    }
    clipboard.reset();
}
