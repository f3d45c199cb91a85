#include "webpage.h"

#include "shell/module1.h"
#include "ui/feedbackline.h"
#include "ui/fittinglayout.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten/bind.h>

#include <algorithm>
#include <string>

// The page's side of each of these is in web/page-*.js (emscripten JavaScript libraries linked into
// lumbo.js): page-messages.js, page-stacking.js, page-focus.js and page-live-region.js.
extern "C" {
void lumbo_page_beep();
void lumbo_page_message(const char* caption, const char* text, int information);
void lumbo_page_message_closed();
void lumbo_page_window(const char* name);
void lumbo_page_layout(int x, int y, int width, int height, int needWidth, int needHeight);
void lumbo_page_run(int going);
void lumbo_page_end();
int lumbo_page_accessible();
void lumbo_page_focus(const char* name, int x, int y, int width, int height, int keptX, int keptY, int keptWidth,
                      int keptHeight);
void lumbo_page_hide_window(int id);
void lumbo_page_message_focus();
void lumbo_page_feedback(const char* line);
int lumbo_page_device(int* size);
void lumbo_page_phone(int on);
}

namespace {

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

// The open windows' shown controls as the learner meets them, for the page's measurements (bench/ and the
// browser tests): for each window its name, its frame on the program's screen and whether it is in the
// phone arrangement; for each control its name, its rectangle on the screen, whether it is a touch target
// and the size of its text in pixels (0 for none), and for a menu bar each entry.
std::string controls()
{
    QJsonArray windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowHandle() || window->objectName() == QLatin1String("hatter")
            || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        const auto rect = [](const QRect& r) { return QJsonArray{r.x(), r.y(), r.width(), r.height()}; };
        QJsonArray list;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->objectName().isEmpty()
                || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const bool box = qobject_cast<QTextEdit*>(control) != nullptr;
            const bool target = box || qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control);
            const bool text = target || qobject_cast<QLabel*>(control);
            if (!text && !qobject_cast<QMenuBar*>(control))
                continue;
            const QFont font = control->font();
            const double pixels =
                font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * control->logicalDpiY() / 72.0;
            if (auto* bar = qobject_cast<QMenuBar*>(control)) {
                for (QAction* action : bar->actions())
                    list.append(QJsonObject{{"name", action->objectName()},
                                            {"rect", rect(QRect(bar->mapToGlobal(bar->actionGeometry(action).topLeft()),
                                                                bar->actionGeometry(action).size()))},
                                            {"target", true},
                                            {"box", false},
                                            {"text", pixels}});
                continue;
            }
            auto* label = qobject_cast<QLabel*>(control);
            const bool shows = !label || !label->text().isEmpty();
            list.append(QJsonObject{{"name", control->objectName()},
                                    {"rect", rect(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()))},
                                    {"target", target},
                                    {"box", box},
                                    {"text", shows ? pixels : 0.0}});
        }
        windows.append(QJsonObject{{"name", window->objectName()},
                                   {"frame", rect(window->windowHandle()->frameGeometry())},
                                   {"phone", window->property("lumboPhone").toBool()},
                                   {"controls", list}});
    }
    return QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

EMSCRIPTEN_BINDINGS(lumbo_page)
{
    emscripten::function("lumboPressMessageButton", &pressMessageButton);
    emscripten::function("lumboControls", &controls);
}

PageMessages::PageMessages(Messages& boxes) : boxes(boxes) {}

void PageMessages::beep()
{
    lumbo_page_beep();
}

void PageMessages::show(QWidget* asker, const QString& text, const QString& caption, Icon icon)
{
    // The caption as it reads: the window's title is laid out with blanks that a screen reader would say.
    // (The page's dialog takes the text's line breaks as "\n".)
    lumbo_page_message(caption.simplified().toUtf8().constData(), text.toUtf8().constData(),
                       icon == Icon::Information ? 1 : 0);
    boxes.show(asker, text, caption, icon);
    lumbo_page_message_closed();
}

void PageRuns::hidden(QWidget* window)
{
    if (running.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; }))
        lumbo_page_run(running.isEmpty() ? 0 : 1);
}

void PageRuns::focusMoved(QWidget* now)
{
    // Typing into a box of a window is a run going in it: leaving the page would lose it.
    if (!now)
        return;
    auto* box = qobject_cast<QTextEdit*>(now);
    QWidget* window = now->window();
    if (box && !box->isReadOnly() && window->objectName() != QLatin1String("hatter") && !running.contains(window)) {
        running.append(window);
        lumbo_page_run(1);
    }
}

void PageFocus::shown(QWidget* window)
{
    // Qt's page puts a control into the browser's accessibility tree when it is shown, inside its
    // window's part of the page; a control shown before its window had that part is left out. Once the
    // window is up, its controls are announced again.
    if (accessible)
        QTimer::singleShot(0, window, [this, window] { announce(window); });
    // The page's dialog carries a message box for screen readers; Qt's copy of it is left out.
    if (qobject_cast<QMessageBox*>(window) && window->windowHandle())
        lumbo_page_hide_window(static_cast<int>(window->windowHandle()->winId()));
}

void PageFocus::lookForReader()
{
    // Qt's screen-reader button comes with a window's first showing: looked for until it has been pressed.
    if (accessible)
        return;
    accessible = lumbo_page_accessible() != 0;
    if (accessible)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                announce(window);
}

void PageFocus::announce(QWidget* window)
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

void PageFocus::focusMoved(QWidget* now)
{
    const QRect rect = now ? QRect(now->mapToGlobal(QPoint(0, 0)), now->size()) : QRect();
    // On a phone an answer box is kept in view with the task, Next and the feedback line.
    const QRect kept = FittingLayout::keptInView(now);
    lumbo_page_focus(now ? now->objectName().toUtf8().constData() : "", rect.x(), rect.y(), rect.width(), rect.height(),
                     kept.x(), kept.y(), kept.width(), kept.height());
    if (now && qobject_cast<QMessageBox*>(now->window()))
        lumbo_page_message_focus();
}

void PageLiveRegion::shown(QWidget* window)
{
    // The window's Feedback line speaks through the page's live region.
    for (FeedbackLine* line : window->findChildren<FeedbackLine*>())
        QObject::connect(line, &FeedbackLine::lineChanged, &page, &Page::speak, Qt::UniqueConnection);
}

void PageLiveRegion::speak(const QString& line)
{
    lumbo_page_feedback(line.toUtf8().constData());
}

PageStacking::PageStacking(QObject& page, PageFocus& focus, PageRuns& runs)
    : page(page), pageFocus(focus), pageRuns(runs)
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &page, [this] { restack(); });
    // A page that is resized or turned re-centres its windows, as a desktop whose screen changes would.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, &page, [this] { recentre(); });
    // On the desktop the program ends when its last window has been closed; a page would stay empty.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { endPage(); });
}

void PageStacking::moved(QWidget* window)
{
    if (window->isVisible())
        reportLater();
}

void PageStacking::hidden()
{
    reportLater();
    // A desktop gives the focus back to the window below a closed one (a message box's owner); the
    // page's compositor leaves it nowhere, and the keys would go nowhere.
    QTimer::singleShot(0, &page, [this] {
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || !focus->isVisible())
            if (QWindow* window = lastWorking())
                window->requestActivate();
    });
}

bool PageStacking::isPhone(const QWidget* window)
{
    return window->property("lumboPhone").toBool();
}

bool PageStacking::arrange(QWidget* window)
{
    if (!window->windowHandle() || window->objectName() == QLatin1String("hatter") || isPopup(window))
        return false;
    int size[2] = {0, 0};
    const bool touch = lumbo_page_device(size) != 0;
    const QSize device(size[0], size[1]);
    // The window's size as the desktop arrangement draws it, frame included.
    const bool wasPhone = isPhone(window);
    QMargins margins = window->windowHandle()->frameMargins();
    if (margins.isNull())
        margins = QMargins(4, 26, 4, 4);
    if (!wasPhone)
        window->setProperty("lumboDesktopFrame", window->size().grownBy(margins));
    // A window that a touch screen would show at less than 0.85 of its size is laid out for the phone:
    // the page scales the screen down to hold the largest window in the desktop's arrangement and a margin.
    constexpr int pageMargin = 8;
    const QSize need =
        window->property("lumboDesktopFrame").toSize().expandedTo(largest) + QSize(pageMargin, pageMargin);
    const bool phone =
        touch && device.width() > 0 && need.width() > pageMargin
        && std::min(double(device.width()) / need.width(), double(device.height()) / need.height()) < 0.85;
    if (!phone && !wasPhone)
        return false;
    if (phone) {
        // The title bar's buttons are touch targets too: the page makes them larger, which the margins show.
        lumbo_page_phone(1);
        margins = window->windowHandle()->frameMargins();
        const QSize screen(device.width() - margins.left() - margins.right(),
                           device.height() - margins.top() - margins.bottom());
        if (!FittingLayout::arrangeWindow(window, screen))
            return false;
    } else {
        FittingLayout::arrangeWindow(window, QSize());
    }
    window->setProperty("lumboPhone", phone);
    if (window->layout())
        window->layout()->activate();
    if (phone)
        window->move(0, 0);
    else
        Module1::center(window);
    return phone;
}

void PageStacking::shown(QWidget* window)
{
    // Qt for the web shows every window full-screen; the program's windows keep their own size and
    // place, as on the desktop (before anything of it is drawn), or on a phone the phone arrangement.
    if (window->windowState().testFlag(Qt::WindowFullScreen))
        window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    arrange(window);
    // Its frame is known once it is on show: laid out again at the width the frame leaves.
    QTimer::singleShot(0, window, [this, window] {
        if (window->isVisible())
            arrange(window);
    });
    // A window that has just been shown may have come up in front of a window kept on top.
    if (!pending) {
        pending = true;
        QTimer::singleShot(0, &page, [this] {
            pending = false;
            restack();
        });
    }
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

bool PageStacking::isPopup(const QWidget* window)
{
    return window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip;
}

void PageStacking::recentre()
{
    // A phone that is turned lays its windows out again for its new width.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() != QLatin1String("hatter") && !isPopup(window)
            && !window->isMaximized() && !window->isFullScreen() && !arrange(window))
            Module1::center(window);
    report();
}

void PageStacking::reportLater()
{
    if (reportPending)
        return;
    reportPending = true;
    QTimer::singleShot(0, &page, [this] {
        reportPending = false;
        report();
    });
}

void PageStacking::report()
{
    pageFocus.lookForReader();
    QWidget* focused = nullptr;
    bool phone = false;
    const QWindow* focus = QGuiApplication::focusWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowHandle() || window->objectName() == QLatin1String("hatter")
            || isPopup(window))
            continue;
        // The window's frame as the page draws it (the widget's own frame geometry leaves out a title
        // bar that it has not been told of). A window in the phone arrangement fits the screen as it is.
        if (isPhone(window))
            phone = true;
        else
            largest = largest.expandedTo(window->windowHandle()->frameGeometry().size());
        if (window->windowHandle() == focus)
            focused = window;
    }
    lumbo_page_phone(phone ? 1 : 0);
    const QRect rect = focused ? focused->windowHandle()->frameGeometry() : QRect();
    // The phone arrangement is drawn at scale 1: the page scales nothing down while it has the focus (or
    // had it last, while no window has it).
    const QWindow* working = focused ? focused->windowHandle() : lastWorking();
    bool phoneWorking = false;
    // A message box over a window in the phone arrangement is shown at scale 1 too.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (working && window->windowHandle() == working && window->isVisible())
            phoneWorking = isPhone(window) || (window->parentWidget() && isPhone(window->parentWidget()->window()));
    const QSize need = phoneWorking ? QSize(0, 0) : largest;
    lumbo_page_layout(rect.x(), rect.y(), rect.width(), rect.height(), need.width(), need.height());
    QWidget* now = QApplication::focusWidget();
    pageRuns.focusMoved(now);
    pageFocus.focusMoved(now);
}

Page::Page()
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        runs.focusMoved(now);
        focus.focusMoved(now);
    });
}

bool Page::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move && type != QEvent::Resize)
        || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    if (type == QEvent::Show) {
        // A window that comes up is announced to the accessibility tree before it is stacked.
        focus.shown(window);
        liveRegion.shown(window);
        stacking.shown(window);
    } else if (type == QEvent::Hide) {
        runs.hidden(window);
        stacking.hidden();
    } else {
        stacking.moved(window);
    }
    return false;
}

void endPage()
{
    if (ended)
        return;
    ended = true;
    lumbo_page_end();
}
