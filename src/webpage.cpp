#include "webpage.h"

#include "shell/module1.h"
#include "ui/feedbackline.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

// A tone of 150 ms at 880 Hz with a soft start and end, so that it does not click. The audio context is
// made at the first beep, which follows a key press or a click, as browsers require.
// clang-format off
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
// screen readers and by the browser test. Its OK button takes the browser's focus while the box is open
// (lumbo_page_message_focus), so that a screen reader reads the box; Enter, Space, Escape or a click
// there press the box's button, as they would in the box.
EM_JS(void, lumbo_page_message, (const char* caption, const char* text, int information), {
    let box = document.getElementById("lumbo-message");
    if (!box) {
        box = document.createElement("div");
        box.id = "lumbo-message";
        box.setAttribute("role", "alertdialog");
        box.setAttribute("aria-modal", "true");
        box.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);" +
                            "white-space:pre-wrap;";
        const heading = document.createElement("h2");
        heading.id = "lumbo-message-caption";
        const body = document.createElement("p");
        body.id = "lumbo-message-text";
        const ok = document.createElement("button");
        ok.type = "button";
        ok.textContent = "OK";
        ok.addEventListener("click", () => Module.lumboPressMessageButton());
        ok.addEventListener("keydown", (event) => {
            // Escape closes the box as in Qt's; Tab stays on the box's only button.
            if (event.key === "Escape")
                Module.lumboPressMessageButton();
            if (event.key === "Escape" || event.key === "Tab")
                event.preventDefault();
        });
        box.append(heading, body, ok);
        box.setAttribute("aria-labelledby", heading.id);
        box.setAttribute("aria-describedby", body.id);
        document.body.append(box);
        // A click or tap beside the box (or on Qt's drawing of it) takes the browser's focus away from the
        // button, to the page's body or a window's element, where the box's keys went nowhere. While the
        // box is open, Enter, Escape and Space press its button wherever the focus is, and the focus goes
        // back to the button after a click anywhere.
        const open = () => !box.hidden && box.isConnected;
        document.addEventListener("keydown", (event) => {
            if (!open() || event.target === ok || event.altKey || event.ctrlKey || event.metaKey)
                return;
            if (event.key !== "Enter" && event.key !== "Escape" && event.key !== " ")
                return;
            event.preventDefault();
            event.stopImmediatePropagation();
            ok.focus({ preventScroll: true });
            Module.lumboPressMessageButton();
        }, true);
        document.addEventListener("pointerup", () => {
            setTimeout(() => {
                if (open() && document.activeElement !== ok)
                    ok.focus({ preventScroll: true });
            }, 0);
        }, true);
    }
    box.dataset.icon = information ? "information" : "exclamation";
    box.querySelector("h2").textContent = UTF8ToString(caption);
    box.querySelector("p").textContent = UTF8ToString(text);
    box.hidden = false;
    (window.lumboMessageLog = window.lumboMessageLog || []).push({
        caption: UTF8ToString(caption), text: UTF8ToString(text), icon: box.dataset.icon });
});

// Qt's own copy of a message box in the accessibility tree (its window: the title, the text, OK, the
// canvas) repeats what the page's dialog says: the window with Qt's id `id` is left out of the tree. Its
// controls' elements cannot take the browser's focus either (a browser keeps an element that has had
// the focus in the tree, hidden or not); the canvas above them still takes the clicks.
EM_JS(void, lumbo_page_hide_window, (int id), {
    for (const host of document.querySelectorAll("#qt-shadow-container")) {
        const window_ = host.shadowRoot?.getElementById("qt-window-" + id);
        if (!window_)
            continue;
        window_.setAttribute("aria-hidden", "true");
        for (const controls of window_.querySelectorAll(".qt-window-a11y-container"))
            controls.inert = true;
    }
});

EM_JS(void, lumbo_page_message_closed, (), {
    const box = document.getElementById("lumbo-message");
    if (box)
        box.hidden = true;
});

// Qt has given the box's button its focus: the page's dialog takes the browser's focus once Qt is done,
// after Qt's page has moved it to its own element for the button (once the key or click being handled
// has been delivered: a timeout), so a timeout after that.
EM_JS(void, lumbo_page_message_focus, (), {
    setTimeout(() => setTimeout(() => {
        const box = document.getElementById("lumbo-message");
        if (box && !box.hidden)
            box.querySelector("button").focus({ preventScroll: true });
    }, 0), 0);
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

// The control with the focus, and its rectangle on the program's screen, so that the page can keep it in
// view when a phone's keyboard covers part of the page.
EM_JS(void, lumbo_page_focus, (const char* name, int x, int y, int width, int height), {
    document.body.dataset.focus = UTF8ToString(name);
    if (typeof window.lumboFocusRect === "function")
        window.lumboFocusRect(x, y, width, height);
});

// The focused window's outer rectangle (title bar included) and the size that the largest window shown
// so far needs, on the program's screen: the page scales the screen down when that does not fit, and
// tells tests where the window is in the page.
EM_JS(void, lumbo_page_layout, (int x, int y, int width, int height, int needWidth, int needHeight), {
    if (typeof window.lumboLayout === "function")
        window.lumboLayout({ x, y, width, height }, { width: needWidth, height: needHeight });
});

// Whether a run is going: the page asks before it is left (reloaded, closed, navigated away) only then.
EM_JS(void, lumbo_page_run, (int going), {
    if (going)
        document.body.dataset.run = "1";
    else
        delete document.body.dataset.run;
});

// The open window's Feedback line as a polite live region: screen readers read out each new line when
// the learner pauses, without moving the focus away from the box.
EM_JS(void, lumbo_page_feedback, (const char* line), {
    let region = document.getElementById("lumbo-feedback");
    if (!region) {
        region = document.createElement("div");
        region.id = "lumbo-feedback";
        region.setAttribute("role", "status");
        region.setAttribute("aria-live", "polite");
        region.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);";
        document.body.append(region);
    }
    region.textContent = UTF8ToString(line);
});
// Qt builds the browser's accessibility tree of the windows only once its hidden "Enable Screen Reader"
// button has been pressed (one per window, inside the screen's shadow tree); the page presses it, so that
// every window's buttons, boxes and labels are named there from the start. 1 when it was pressed.
EM_JS(int, lumbo_page_accessible, (), {
    for (const host of document.querySelectorAll("#qt-shadow-container")) {
        const root = host.shadowRoot;
        if (!root)
            continue;
        for (const button of root.querySelectorAll("button"))
            if (button.textContent === "Enable Screen Reader") {
                button.click();
                return 1;
            }
    }
    return 0;
});
// clang-format on

bool ended = false;

// The page's dialog pressed: the open box's button is pressed (the boxes have one).
void pressMessageButton()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    QAbstractButton* button = box->defaultButton();
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().constFirst();
    if (button)
        button->click();
}

} // namespace

EMSCRIPTEN_BINDINGS(lumbo_page)
{
    emscripten::function("lumboPressMessageButton", &pressMessageButton);
}

PageMessages::PageMessages(Messages& boxes) : boxes(boxes) {}

void PageMessages::beep()
{
    lumbo_page_beep();
}

void PageMessages::show(QWidget* asker, const QString& text, const QString& caption, Icon icon)
{
    // The caption as it reads: the window's title is laid out with blanks that a screen reader would say.
    lumbo_page_message(caption.simplified().toUtf8().constData(),
                       QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8().constData(),
                       icon == Icon::Information ? 1 : 0);
    boxes.show(asker, text, caption, icon);
    lumbo_page_message_closed();
}

PageStacking::PageStacking()
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { restack(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    // A page that is resized or turned re-centres its windows, as a desktop whose screen changes would.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, [this] { recentre(); });
    // On the desktop the program ends when its last window has been closed; a page would stay empty.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { endPage(); });
}

bool PageStacking::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move && type != QEvent::Resize)
        || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    if (type == QEvent::Move || type == QEvent::Resize) {
        if (window->isVisible())
            reportLater();
        return false;
    }
    if (type == QEvent::Hide) {
        if (running.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; }))
            lumbo_page_run(running.isEmpty() ? 0 : 1);
        reportLater();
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
    // Qt's page puts a control into the browser's accessibility tree when it is shown, inside its
    // window's part of the page; a control shown before its window had that part is left out. Once the
    // window is up, its controls are announced again.
    if (accessible)
        QTimer::singleShot(0, window, [this, window] { announce(window); });
    // The window's Feedback line speaks through the page's live region.
    for (FeedbackLine* line : window->findChildren<FeedbackLine*>())
        connect(line, &FeedbackLine::lineChanged, this, &PageStacking::speak, Qt::UniqueConnection);
    // The page's dialog carries a message box for screen readers; Qt's copy of it is left out.
    if (qobject_cast<QMessageBox*>(window) && window->windowHandle())
        lumbo_page_hide_window(static_cast<int>(window->windowHandle()->winId()));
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
                return; // the focus change comes back here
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
    // A compositor that keeps the windows on top in a band of their own raises a window only inside its
    // band: a message box, menu, list or tooltip must be in the top band to come above a window kept on
    // top. They are never below anything, so they always get the hint.
    if (QWindow* modal = QGuiApplication::modalWindow()) {
        modal->setFlag(Qt::WindowStaysOnTopHint);
        modal->raise();
    }
    // Menus, combo-box lists and tooltips open above the window they belong to, which was just raised.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowHandle() && isPopup(window)) {
            window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint);
            window->windowHandle()->raise();
        }
    if (focused) {
        const QString name = focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                             : focused->objectName();
        lumbo_page_window(name.toUtf8().constData());
    }
    report();
}

void PageStacking::speak(const QString& line)
{
    lumbo_page_feedback(line.toUtf8().constData());
}

void PageStacking::announce(QWidget* window)
{
    if (!window->isVisible())
        return;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        QAccessibleEvent shown(widget, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    // The control that got the focus as the window came up had no part of the page yet to take the
    // browser's focus; it takes it now.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == window) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

bool PageStacking::isPopup(const QWidget* window)
{
    return window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip;
}

void PageStacking::recentre()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() != QLatin1String("hatter") && !isPopup(window)
            && !window->isMaximized() && !window->isFullScreen())
            Module1::center(window);
    report();
}

void PageStacking::reportLater()
{
    if (reportPending)
        return;
    reportPending = true;
    QTimer::singleShot(0, this, [this] {
        reportPending = false;
        report();
    });
}

void PageStacking::report()
{
    // Qt's screen-reader button comes with a window's first showing: looked for until it has been pressed.
    if (!accessible) {
        accessible = lumbo_page_accessible() != 0;
        if (accessible)
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    announce(window);
    }
    QWidget* focused = nullptr;
    const QWindow* focus = QGuiApplication::focusWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowHandle() || window->objectName() == QLatin1String("hatter")
            || isPopup(window))
            continue;
        // The window's frame as the page draws it (the widget's own frame geometry leaves out a title
        // bar that it has not been told of).
        largest = largest.expandedTo(window->windowHandle()->frameGeometry().size());
        if (window->windowHandle() == focus)
            focused = window;
    }
    const QRect rect = focused ? focused->windowHandle()->frameGeometry() : QRect();
    lumbo_page_layout(rect.x(), rect.y(), rect.width(), rect.height(), largest.width(), largest.height());
    focusMoved(QApplication::focusWidget());
}

void PageStacking::focusMoved(QWidget* now)
{
    QRect rect;
    if (now) {
        rect = QRect(now->mapToGlobal(QPoint(0, 0)), now->size());
        // Typing into a box of a window is a run going in it: leaving the page would lose it.
        auto* box = qobject_cast<QTextEdit*>(now);
        QWidget* window = now->window();
        if (box && !box->isReadOnly() && window->objectName() != QLatin1String("hatter") && !running.contains(window)) {
            running.append(window);
            lumbo_page_run(1);
        }
    }
    lumbo_page_focus(now ? now->objectName().toUtf8().constData() : "", rect.x(), rect.y(), rect.width(),
                     rect.height());
    if (now && qobject_cast<QMessageBox*>(now->window()))
        lumbo_page_message_focus();
}

void endPage()
{
    if (ended)
        return;
    ended = true;
    lumbo_page_end();
}
