#include "webpage.h"

#include "shell/module1.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>

namespace {

// A tone of 150 ms at 880 Hz with a soft start and end, so that it does not click. The audio context is
// made at the first beep, which follows a key press or a click, as browsers require.
EM_JS(void, lumbo_page_beep, (), {
    try {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return;
        if (!Module.lumboAudio)
            Module.lumboAudio = new Context();
        const audio = Module.lumboAudio;
        if (audio.state === "suspended")
            audio.resume();
        const tone = audio.createOscillator();
        const volume = audio.createGain();
        const now = audio.currentTime;
        tone.frequency.value = 880;
        volume.gain.setValueAtTime(0.0001, now);
        volume.gain.exponentialRampToValueAtTime(0.2, now + 0.01);
        volume.gain.exponentialRampToValueAtTime(0.0001, now + 0.15);
        tone.connect(volume);
        volume.connect(audio.destination);
        tone.start(now);
        tone.stop(now + 0.16);
    } catch (e) {
    }
    window.lumboBeeps = (window.lumboBeeps || 0) + 1;
});

// The open message box as the page's alert dialog: visually hidden (Qt draws the box itself), read by
// screen readers and by the browser test.
EM_JS(void, lumbo_page_message, (const char* caption, const char* text, int information), {
    let box = document.getElementById("lumbo-message");
    if (!box) {
        box = document.createElement("div");
        box.id = "lumbo-message";
        box.setAttribute("role", "alertdialog");
        box.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);" +
                            "white-space:pre-wrap;";
        const heading = document.createElement("h2");
        heading.id = "lumbo-message-caption";
        const body = document.createElement("p");
        body.id = "lumbo-message-text";
        box.append(heading, body);
        box.setAttribute("aria-labelledby", heading.id);
        box.setAttribute("aria-describedby", body.id);
        document.body.append(box);
    }
    box.dataset.icon = information ? "information" : "exclamation";
    box.querySelector("h2").textContent = UTF8ToString(caption);
    box.querySelector("p").textContent = UTF8ToString(text);
    box.hidden = false;
    (window.lumboMessageLog = window.lumboMessageLog || []).push({
        caption: UTF8ToString(caption), text: UTF8ToString(text), icon: box.dataset.icon });
});

EM_JS(void, lumbo_page_message_closed, (), {
    const box = document.getElementById("lumbo-message");
    if (box)
        box.hidden = true;
});

// The page that serves the program may say how it ends (window.lumboEnded); without one, the page's
// content is replaced here.
EM_JS(void, lumbo_page_end, (), {
    if (typeof window.lumboEnded === "function") {
        window.lumboEnded();
        return;
    }
    document.title = "Lumbó has ended";
    document.body.innerHTML = "";
    const text = document.createElement("p");
    text.textContent = "Lumbó has ended. ";
    const again = document.createElement("a");
    again.href = location.href;
    again.textContent = "Start again";
    text.append(again);
    document.body.append(text);
});

// The window and the control that have the focus, by the names they have in the program, for the page's
// scripts (and the browser test), and the moment each window first came up.
EM_JS(void, lumbo_page_window, (const char* name), {
    const window_ = UTF8ToString(name);
    document.body.dataset.window = window_;
    const shown = (window.lumboWindowShown = window.lumboWindowShown || {});
    if (!(window_ in shown))
        shown[window_] = performance.now();
});

EM_JS(void, lumbo_page_focus, (const char* name), {
    document.body.dataset.focus = UTF8ToString(name);
});

bool ended = false;

} // namespace

PageMessages::PageMessages(Messages& boxes) : boxes(boxes) {}

void PageMessages::beep()
{
    lumbo_page_beep();
}

void PageMessages::show(QWidget* asker, const QString& text, const QString& caption, Icon icon)
{
    lumbo_page_message(caption.toUtf8().constData(), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8().constData(),
                       icon == Icon::Information ? 1 : 0);
    boxes.show(asker, text, caption, icon);
    lumbo_page_message_closed();
}

PageStacking::PageStacking()
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { restack(); });
    connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
        lumbo_page_focus(now ? now->objectName().toUtf8().constData() : "");
    });
    // On the desktop the program ends when its last window has been closed; a page would stay empty.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { endPage(); });
}

bool PageStacking::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    if (event->type() == QEvent::Hide) {
        // A desktop gives the focus back to the window below a closed one (a message box's owner); the
        // page's compositor leaves it nowhere, and the keys would go nowhere.
        QTimer::singleShot(0, this, [this] {
            QWindow* focus = QGuiApplication::focusWindow();
            if (!focus || !focus->isVisible())
                if (QWindow* window = lastWorking())
                    window->requestActivate();
        });
        return false;
    }
    // Qt for the web shows every window full-screen; the program's windows keep their own size and
    // place, as on the desktop (before anything of it is drawn).
    if (window->windowState().testFlag(Qt::WindowFullScreen))
        window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    // A window that has just been shown may have come up in front of a window kept on top.
    if (!pending) {
        pending = true;
        QTimer::singleShot(0, this, [this] {
            pending = false;
            restack();
        });
    }
    return false;
}

QWindow* PageStacking::lastWorking() const
{
    for (auto window = working.crbegin(); window != working.crend(); ++window)
        if (*window && (*window)->isVisible())
            return *window;
    return nullptr;
}

void PageStacking::restack()
{
    QWindow* focus = QGuiApplication::focusWindow();
    QWidget* background = nullptr;
    QWidget* focused = nullptr;
    QList<QWidget*> topMost;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowHandle())
            continue;
        if (window->windowHandle() == focus)
            focused = window;
        if (window->objectName() == QLatin1String("hatter"))
            background = window;
        else if (Module1::isTopMost(window) && window != focused)
            topMost.append(window);
    }
    if (background) {
        background->windowHandle()->lower();
        if (focused == background) {
            if (QWindow* window = lastWorking()) {
                window->requestActivate();
                return;  // the focus change comes back here
            }
        }
    }
    if (focused && focused != background) {
        working.removeIf([focus](const QPointer<QWindow>& window) { return !window || window == focus; });
        working.append(focus);
    }
    for (QWidget* window : topMost)
        window->windowHandle()->raise();
    if (focused && Module1::isTopMost(focused))
        focus->raise();
    if (QWindow* modal = QGuiApplication::modalWindow())
        modal->raise();
    // Menus, combo-box lists and tooltips open above the window they belong to, which was just raised.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowHandle() &&
            (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip))
            window->windowHandle()->raise();
    if (focused) {
        const QString name = focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                             : focused->objectName();
        lumbo_page_window(name.toUtf8().constData());
    }
}

void endPage()
{
    if (ended)
        return;
    ended = true;
    lumbo_page_end();
}
