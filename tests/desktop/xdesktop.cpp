/*
 * Runs a private X server (Xvfb), with openbox on it unless asked otherwise, and lets a test look
 * at its windows and act on them as a user would. The constructor brings up server, connection and
 * manager in that order, and a step that fails leaves its reason for error(), which a caller
 * checks before anything else. Questions about windows go over one xcb connection as blocking
 * requests; keys, clicks and selections go through xdotool and xclip processes started with
 * environment(), which points them at this display. Programs act in their own time, so the waiting
 * methods ask again until a condition holds or a deadline passes.
 */
#include "xdesktop.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <signal.h>

namespace {

// Replies from xcb are allocated with malloc, so they are released with free and not delete.
template<class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Takes ownership of a reply. A null one, which xcb gives when the request failed, is held as
// null, so callers test the result before reading it.
template<class T>
Reply<T> own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

} // namespace

XDesktop::XDesktop(Manager m, QSize size) : manager(m)
{
    // Xvfb finds a free display itself and writes its number to the given descriptor (here its output).
    server = std::make_unique<QProcess>();
    // Standard output must carry nothing but the display number; standard error is kept apart for
    // the failure message.
    server->setProcessChannelMode(QProcess::SeparateChannels);
    server->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), QStringLiteral("-dpi"),
                   QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                   QStringLiteral("-noreset")});
    if (!server->waitForStarted(10000)) {
        failure = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        return;
    }
    QDeadlineTimer deadline(10000);
    QByteArray number;
    // The number can arrive in pieces, so only the newline shows that it is whole: "9" may be the
    // start of "99". Output is read before the state is checked, so the last words of a server
    // that ended are not lost.
    while (!number.contains('\n') && !deadline.hasExpired()) {
        server->waitForReadyRead(100);
        number += server->readAllStandardOutput();
        if (server->state() != QProcess::Running)
            break;
    }
    if (!number.contains('\n')) {
        failure = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(server->readAllStandardError());
        return;
    }
    // The output "99\n" becomes the display name ":99".
    displayName = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    int screenNumber = 0;
    connection = xcb_connect(displayName.toLatin1().constData(), &screenNumber);
    // xcb_connect returns an object even when it fails, so the error has to be asked for; the
    // destructor disconnects that object too.
    if (xcb_connection_has_error(connection)) {
        failure = QStringLiteral("cannot connect to ") + displayName;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    root = it.data->root;
    screen = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    // Ping replies are sent to the root window with StructureNotify.
    const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    if (manager == Manager::Openbox) {
        // A configuration of its own for every run: no user settings leak in.
        static QTemporaryDir home;
        // environment() already names the new display here, since displayName was set above.
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        windowManager = std::make_unique<QProcess>();
        windowManager->setProcessEnvironment(env);
        windowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        windowManager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!windowManager->waitForStarted(10000)) {
            failure = QStringLiteral("openbox did not start (is the openbox package installed?)");
            return;
        }
        QDeadlineTimer ready(10000);
        // A manager sets this property on the root once it has taken over. Going on sooner would
        // let windows() and activeWindow() read root properties that nobody keeps up to date yet.
        while (cardinals(root, QStringLiteral("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty()) {
            if (ready.hasExpired() || windowManager->state() != QProcess::Running) {
                failure = QStringLiteral("openbox did not take the display");
                return;
            }
            wait(20);
        }
    }
}

// Ends things in the reverse of their dependence: the connection, the selection owners, the window
// manager, and the server last, as the others are its clients. A clipboard owner stopped by
// setClipboard() does not act on the terminate, so it takes the full 3 seconds and then the kill,
// which works on a stopped process too.
XDesktop::~XDesktop()
{
    if (connection)
        xcb_disconnect(connection);
    for (auto* process : {clipboard.get(), primary.get(), windowManager.get(), server.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
}

QString XDesktop::error() const
{
    return failure;
}

QString XDesktop::display() const
{
    return displayName;
}

QProcessEnvironment XDesktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName);
    // A toolkit that finds this variable may prefer Wayland and open its windows in the session of
    // whoever runs the test.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

QSize XDesktop::screenSize() const
{
    return screen;
}

// The 0 asks the server to create an atom that does not exist yet, so XCB_ATOM_NONE comes back
// only when the request fails.
xcb_atom_t XDesktop::atom(const QString& name) const
{
    const QByteArray latin = name.toLatin1();
    auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(latin.size()), latin.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString XDesktop::atomName(xcb_atom_t a) const
{
    auto reply = own(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, a), nullptr));
    if (!reply)
        return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

// Reads a property made of 32-bit items: numbers, atoms or window ids, as type says. A missing
// property, another type or a window already gone all give an empty list. The length limit counts
// 32-bit units, so at most 4096 values come back. The value length is in bytes: 12 bytes are 3
// values.
QList<quint32> XDesktop::cardinals(xcb_window_t window, const QString& property, xcb_atom_t type) const
{
    auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom(property), type, 0, 4096), nullptr));
    QList<quint32> values;
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        values.append(data[i]);
    return values;
}

// Reads an 8-bit property of whatever type as UTF-8, up to 16384 bytes (4096 units of 4).
QString XDesktop::text(xcb_window_t window, const QString& property) const
{
    auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

// Windows with override_redirect, such as popup menus and tooltips, bypass the window manager and
// do not count. A window that has gone gives no reply and so is not viewable.
bool XDesktop::viewable(xcb_window_t window) const
{
    auto reply =
        own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE && !reply->override_redirect;
}

// Lists the visible windows from the bottom of the stack to the top; both sources give that order,
// and window() and waitFor() rely on it. A window may vanish between the listing and the questions
// about it, in which case viewable() drops it or its remaining fields come out empty.
QList<XDesktop::Window> XDesktop::windows() const
{
    QList<xcb_window_t> ids;
    if (manager == Manager::Openbox) {
        for (quint32 id : cardinals(root, QStringLiteral("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW))
            ids.append(id);
    } else {
        auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                ids.append(children[i]);
        }
    }
    const xcb_atom_t dialogType = atom(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
    QList<Window> out;
    for (xcb_window_t id : ids) {
        if (!viewable(id))
            continue;
        Window w;
        w.id = id;
        w.title = text(id, QStringLiteral("_NET_WM_NAME"));
        if (w.title.isEmpty() && manager == Manager::None)
            continue; // not a window of the program's
        w.dialog = cardinals(id, QStringLiteral("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM).contains(dialogType);
        const QList<quint32> transient = cardinals(id, QStringLiteral("WM_TRANSIENT_FOR"), XCB_ATOM_WINDOW);
        // 0 stands for a window that belongs to no other.
        w.transientFor = transient.isEmpty() ? 0 : transient.first();
        out.append(w);
    }
    return out;
}

// Looks once, without waiting, from the top of the stack down, so of two windows with the same
// title and kind the upper one is returned.
XDesktop::Window XDesktop::window(const QString& title, bool dialog) const
{
    const QList<Window> all = windows();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (it->title == title && it->dialog == dialog)
            return *it;
    return {};
}

// Looks at least once, even with a timeout of 0, and offers the topmost windows to match first. An
// empty Window means the time ran out.
XDesktop::Window XDesktop::waitFor(const std::function<bool(const Window&)>& match, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        const QList<Window> all = windows();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (match(*it))
                return *it;
        wait(5);
    } while (!deadline.hasExpired());
    return {};
}

XDesktop::Window XDesktop::waitForTitle(const QString& title, bool dialog, int timeoutMs) const
{
    return waitFor([&](const Window& w) { return w.title == title && w.dialog == dialog; }, timeoutMs);
}

// Succeeds at once when nothing matches, so a window that has not appeared yet counts as gone:
// wait for it to come before waiting for it to go.
bool XDesktop::waitForNo(const std::function<bool(const Window&)>& match, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        const QList<Window> all = windows();
        if (std::none_of(all.cbegin(), all.cend(), match))
            return true;
        wait(10);
    } while (!deadline.hasExpired());
    return false;
}

QStringList XDesktop::states(xcb_window_t window) const
{
    QStringList out;
    for (quint32 a : cardinals(window, QStringLiteral("_NET_WM_STATE"), XCB_ATOM_ATOM))
        out.append(atomName(a));
    return out;
}

// QMargins takes left, top, right, bottom, hence the swapped middle indexes: 1, 1, 20, 5 from the
// property becomes left 1, top 20, right 1, bottom 5. Without the property the margins are 0.
QMargins XDesktop::frameExtents(xcb_window_t window) const
{
    const QList<quint32> e = cardinals(window, QStringLiteral("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 4)
        return {};
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])); // left, right, top, bottom on the wire
}

// The position in the geometry reply is relative to the parent, which is the manager's frame once
// the window is decorated. Translating the window's own corner (0, 0) to the root gives the place
// on the screen.
QRect XDesktop::geometry(xcb_window_t window) const
{
    auto geometry = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    auto at = own(xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0),
                                                  nullptr));
    if (!geometry || !at)
        return {};
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

// With margins of left 1, top 20, right 1, bottom 5, a window of 400x300 at (101, 120) has a frame
// of 402x325 at (100, 100).
QRect XDesktop::frame(xcb_window_t window) const
{
    return geometry(window).marginsAdded(frameExtents(window));
}

// Without a manager nobody sets the property, so the keyboard focus itself is asked for; that can
// be the special value 1 (pointer root), which is no window.
xcb_window_t XDesktop::activeWindow() const
{
    if (manager == Manager::Openbox) {
        const QList<quint32> active = cardinals(root, QStringLiteral("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        return active.isEmpty() ? 0 : active.first();
    }
    auto focus = own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return focus ? focus->focus : 0;
}

// Asks the window manager to add (1) or remove (0) one or two states in a single message, as for
// maximizing in both directions. The message goes to the root with the masks a manager listens on.
// It is only a request: the change shows in states() later, so callers wait for it.
void XDesktop::setState(xcb_window_t window, bool on, const QString& state1, const QString& state2)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(QStringLiteral("_NET_WM_STATE"));
    event.data.data32[0] = on ? 1 : 0;
    event.data.data32[1] = atom(state1);
    event.data.data32[2] = state2.isEmpty() ? 0 : atom(state2);
    event.data.data32[3] = 2; // from a pager: the learner's own doing
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Sends the close message straight to the program that made the window, without passing through
// the manager. The program decides what to do with it, so the window may stay.
void XDesktop::requestClose(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(QStringLiteral("WM_PROTOCOLS"));
    event.data.data32[0] = atom(QStringLiteral("WM_DELETE_WINDOW"));
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Returns the milliseconds until the program answered, or -1 after timeoutMs. An answer shows that
// its event loop is running and has reached this message. Other events read meanwhile are thrown
// away, and this process's Qt event loop does not run during the wait.
int XDesktop::ping(xcb_window_t window, int timeoutMs)
{
    const xcb_atom_t protocols = atom(QStringLiteral("WM_PROTOCOLS"));
    const xcb_atom_t netWmPing = atom(QStringLiteral("_NET_WM_PING"));
    // Each ping has its own stamp, so a late answer to an earlier ping that timed out is not taken
    // for this one's.
    const quint32 stamp = ++pingStamp;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = netWmPing;
    event.data.data32[1] = stamp;
    event.data.data32[2] = window;
    QElapsedTimer clock;
    clock.start();
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    const int fd = xcb_get_file_descriptor(connection);
    while (clock.elapsed() < timeoutMs) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection)) {
            auto e = own(raw);
            // The top bit marks events made with a send request, as ping answers are: 161 & 0x7f
            // is 33, a client message.
            if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(e.get());
            if (reply->type == protocols && reply->data.data32[0] == netWmPing && reply->data.data32[1] == stamp)
                return int(clock.elapsed());
        }
        // Polls only after the inner loop has emptied xcb's own queue, since events already read
        // from the socket would not wake it. The floor of 1 ms matters when time runs out after
        // the loop's check: a negative timeout would make poll wait without end.
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, int(qMax<qint64>(1, timeoutMs - clock.elapsed())));
    }
    return -1;
}

// Returns when xdotool has ended, or after 30 seconds, so the input of successive calls keeps its
// order.
void XDesktop::xdotool(const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(30000);
}

void XDesktop::keys(const QStringList& names, int delayMs) const
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs)} + names);
}

void XDesktop::type(const QString& text) const
{
    // Key by key: "xdotool type" re-maps the keyboard for its letters, and a key that follows at once
    // can be read with the wrong map.
    QStringList names;
    // xdotool wants key names: "a b." is sent as a, space, b, period. Letters and digits are their
    // own names.
    for (QChar c : text)
        names.append(c == u' ' ? QStringLiteral("space") : c == u'.' ? QStringLiteral("period") : QString(c));
    keys(names);
}

// The point is in screen pixels, the same coordinates that geometry() and frame() return.
void XDesktop::click(QPoint at, int button) const
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QString::number(button)});
}

QByteArray XDesktop::clipboardText() const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(QStringLiteral("xclip"),
               {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    // xclip has to wait for the selection's owner, and a stalled one never answers, so the wait is
    // bounded.
    if (!tool.waitForFinished(10000))
        tool.kill();
    return tool.readAllStandardOutput();
}

bool XDesktop::owned(const QString& selection) const
{
    auto owner =
        own(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom(selection)), nullptr));
    return owner && owner->owner != XCB_NONE;
}

bool XDesktop::setKeyboard(const QStringList& arguments) const
{
    return run(QStringLiteral("setxkbmap"), arguments);
}

// True only for a program that started, ended by itself within 10 seconds and returned 0.
bool XDesktop::run(const QString& program, const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(program, arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool XDesktop::setClipboard(const QByteArray& content, bool stalled)
{
    // serve() returns once xclip owns the selection; stopping it any earlier could leave the
    // clipboard without an owner.
    if (!serve(clipboard, QStringLiteral("CLIPBOARD"), content))
        return false;
    // Stopped, xclip still owns the selection, and the requests for it wait in its queue for ever.
    if (stalled)
        ::kill(pid_t(clipboard->processId()), SIGSTOP);
    return true;
}

void XDesktop::clearClipboard()
{
    if (!clipboard)
        return;
    // A kill also ends an xclip that is stopped, where a terminate would stay pending. The
    // selection then has no owner.
    clipboard->kill();
    clipboard->waitForFinished(3000);
    clipboard.reset();
}

bool XDesktop::setPrimary(const QByteArray& content)
{
    return serve(primary, QStringLiteral("PRIMARY"), content);
}

// Puts content in a selection by starting an xclip that owns it, and returns true once the server
// reports an owner. The process has to live on in owner, because X keeps no copy of the content:
// the owner hands it out on each request. Replacing owner first ends the xclip that served before.
bool XDesktop::serve(std::unique_ptr<QProcess>& owner, const QString& selection, const QByteArray& content)
{
    owner = std::make_unique<QProcess>();
    owner->setProcessEnvironment(environment());
    owner->setStandardOutputFile(QProcess::nullDevice());
    owner->setStandardErrorFile(QProcess::nullDevice());
    // -quiet keeps xclip in the foreground, serving the selection until it is ended.
    owner->start(QStringLiteral("xclip"),
                 {QStringLiteral("-quiet"), QStringLiteral("-selection"), selection.toLower(), QStringLiteral("-i")});
    if (!owner->waitForStarted(10000))
        return false;
    owner->write(content);
    // xclip reads its input to the end before it takes the selection, so without this close the
    // loop below would run to its deadline.
    owner->closeWriteChannel();
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (owned(selection))
            return true;
        wait(10);
    }
    return false;
}

// Unlike a plain sleep, this keeps Qt's event loop running, so the test's own processes and timers
// are still served.
void XDesktop::wait(int ms)
{
    QTest::qWait(ms);
}
