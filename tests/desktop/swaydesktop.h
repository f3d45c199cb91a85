#pragma once

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A private sway compositor, headless and without input devices, for programs that run on Wayland itself
// (not through XWayland). What sway knows of the windows comes from swaymsg's tree; input goes in
// through wtype (keys, a virtual keyboard) and sway's seat commands (the pointer); the clipboard through
// wl-copy. sway refuses to run as root: as root it runs as nobody, in a runtime folder of its own.
class SwayDesktop
{
public:
    SwayDesktop();
    ~SwayDesktop();
    SwayDesktop(const SwayDesktop&) = delete;
    SwayDesktop& operator=(const SwayDesktop&) = delete;

    // Empty when sway and the tools it is driven with are installed; otherwise what is missing.
    static QString missing();
    // Empty when the compositor came up; otherwise what went wrong.
    QString error() const;
    // The environment for a Qt program on this compositor, on the Wayland platform.
    QProcessEnvironment environment() const;

    struct Window
    {
        qint64 id = 0; // sway's container id
        QString title;
        QRect rect;
        bool focused = false;
        qint64 pid = 0;
        explicit operator bool() const { return id != 0; }
    };

    // Every client window sway shows, tiled and floating, in the tree's order.
    QList<Window> windows() const;
    Window waitFor(const std::function<bool(const Window&)>& match, int timeoutMs = 5000) const;
    bool waitForNo(const std::function<bool(const Window&)>& match, int timeoutMs = 5000) const;

    // A sway command ("[con_id=4] kill", "output HEADLESS-1 scale 2"); false when sway refused it.
    bool command(const QString& command) const;
    // What a click on a close box does: sway asks the window to close.
    void requestClose(qint64 id) const;
    void focus(qint64 id) const;
    // Keys by their keysym names, with modifiers: "alt+s", "Return", "a", "shift+Insert", "ctrl+v",
    // "apostrophe"; each is pressed and released in turn.
    void keys(const QStringList& keys) const;
    // Text typed as it stands, Hungarian letters included (the virtual keyboard has them all).
    void type(const QString& text) const;
    // button 1 is the left one, 2 the middle one, 3 the right one.
    void click(QPoint at, int button = 1) const;
    // Offers the clipboard with text (through wl-copy) until the desktop goes or another owner comes;
    // stalled, the owner keeps the offer and never hands the text over.
    bool setClipboard(const QByteArray& text, bool stalled = false);
    void clearClipboard();

private:
    void tool(const QString& program, const QStringList& arguments) const;

    QString failure;
    QTemporaryDir runtime;
    QString waylandDisplay;
    QString swaySocket;
    std::unique_ptr<QProcess> sway;
    std::unique_ptr<QProcess> clipboard;
};
