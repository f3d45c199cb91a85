#pragma once

#include <QList>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <functional>
#include <memory>

// A private X server (Xvfb on a display it picks itself), with openbox as its window manager or with none,
// and what the window manager knows of the windows on it, read through XCB: stacking, transient-for,
// _NET_WM_STATE, frame extents, window ids. Input goes in through xdotool, the clipboard through xclip.
class XDesktop
{
public:
    enum class Manager { Openbox, None };

    // size: the screen's, in pixels.
    explicit XDesktop(Manager manager = Manager::Openbox, QSize size = QSize(1280, 1024));
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // Empty when the server (and the window manager) came up; otherwise what went wrong.
    QString error() const;
    QString display() const;
    // The environment for a program on this display.
    QProcessEnvironment environment() const;
    QSize screenSize() const;

    struct Window
    {
        xcb_window_t id = 0;
        QString title;
        bool dialog = false; // _NET_WM_WINDOW_TYPE_DIALOG
        xcb_window_t transientFor = 0;
        explicit operator bool() const { return id != 0; }
    };

    // The program's mapped top-level windows, bottom to top: with a window manager its
    // _NET_CLIENT_LIST_STACKING, without one the mapped children of the root.
    QList<Window> windows() const;
    // The topmost mapped window whose title is exactly title (dialogs only when dialog is set).
    Window window(const QString& title, bool dialog = false) const;
    // Waits up to timeoutMs for a window that matches; an empty Window when none came.
    Window waitFor(const std::function<bool(const Window&)>& match, int timeoutMs = 5000) const;
    Window waitForTitle(const QString& title, bool dialog = false, int timeoutMs = 5000) const;
    // Waits until no mapped window matches; false when one is still there after timeoutMs.
    bool waitForNo(const std::function<bool(const Window&)>& match, int timeoutMs = 5000) const;

    QStringList states(xcb_window_t window) const;    // _NET_WM_STATE, as atom names
    QMargins frameExtents(xcb_window_t window) const; // _NET_FRAME_EXTENTS
    QRect geometry(xcb_window_t window) const;        // the client area, in root coordinates
    // The outer frame: the client area grown by the frame extents.
    QRect frame(xcb_window_t window) const;
    xcb_window_t activeWindow() const; // _NET_ACTIVE_WINDOW, or the input focus without a manager

    // Asks the window manager to add or remove states (a _NET_WM_STATE client message).
    void setState(xcb_window_t window, bool on, const QString& state1, const QString& state2 = QString());
    // What a click on a close box does: WM_DELETE_WINDOW sent to the window.
    void requestClose(xcb_window_t window);
    // A _NET_WM_PING round trip: the milliseconds until the window answered, or -1 when it did not
    // within timeoutMs.
    int ping(xcb_window_t window, int timeoutMs);

    // Input through xdotool: key names as xdotool knows them ("alt+b", "Return").
    void keys(const QStringList& keys, int delayMs = 12) const;
    // Letters, digits, blanks and full stops, typed key by key.
    void type(const QString& text) const;
    // button 1 is the left one, 2 the middle one.
    void click(QPoint at, int button = 1) const;
    // Owns the CLIPBOARD with text (through xclip) until the desktop goes or another owner comes; stalled,
    // the owner keeps the selection and never answers a request for it.
    bool setClipboard(const QByteArray& text, bool stalled = false);
    // Ends the CLIPBOARD's owner: nobody owns it.
    void clearClipboard();
    // Owns the PRIMARY selection with text in the same way.
    bool setPrimary(const QByteArray& text);
    // The CLIPBOARD's text as its owner hands it over (through xclip); empty when nobody owns it.
    QByteArray clipboardText() const;
    // Whether anybody owns the selection ("CLIPBOARD", "PRIMARY").
    bool owned(const QString& selection) const;
    // The keyboard map, as setxkbmap sets it ({"us", "-variant", "intl"}); false when it could not.
    bool setKeyboard(const QStringList& arguments) const;
    // Runs a tool on this display (xrandr, setxkbmap); false when it failed.
    bool run(const QString& program, const QStringList& arguments) const;

    // Blocks for ms while the caller's own event loop runs (QTest::qWait).
    static void wait(int ms);

private:
    xcb_atom_t atom(const QString& name) const;
    QString atomName(xcb_atom_t atom) const;
    QList<quint32> cardinals(xcb_window_t window, const QString& property, xcb_atom_t type) const;
    QString text(xcb_window_t window, const QString& property) const;
    bool viewable(xcb_window_t window) const;
    void xdotool(const QStringList& arguments) const;
    bool serve(std::unique_ptr<QProcess>& owner, const QString& selection, const QByteArray& content);

    Manager manager;
    QString failure;
    QString displayName;
    std::unique_ptr<QProcess> server;
    std::unique_ptr<QProcess> windowManager;
    std::unique_ptr<QProcess> clipboard;
    std::unique_ptr<QProcess> primary;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    QSize screen;
    quint32 pingStamp = 0;
};
