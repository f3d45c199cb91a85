#include "shell/navigation.h"

#include "shell/alap.h"
#include "shell/exercisewindow.h"
#include "shell/hatter.h"
#include "shell/lesson.h"
#include "shell/module1.h"
#include "shell/sobre.h"
#include "ui/twips.h"

#include <QApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

bool holds(const QList<QPointer<QWidget>>& windows, const QWidget* window)
{
    return window && std::any_of(windows.cbegin(), windows.cend(), [window](const QPointer<QWidget>& w) {
               return w.data() == window;
           });
}

// Watches one window for the navigation: a close request while a box of the window's own is open is
// refused (the box's event loop would otherwise delete the window, and the box with it, under the box's
// feet), and once the window has closed it takes no more input.
class WindowGuard final : public QObject
{
public:
    WindowGuard(QWidget* window, Navigation& navigation) : QObject(window), window(window), navigation(navigation)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window)
            return false;
        if (event->type() == QEvent::Close && navigation.hasBoxOpen(window)) {
            // What Qt's X11 platform does with a window that a modal box blocks, and Windows with a
            // disabled one; on Wayland the compositor's request came through to the window.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Hide && !event->spontaneous() && !window->isVisible())
            navigation.gone(window);
        return false;
    }

private:
    QWidget* window;
    Navigation& navigation;
};

} // namespace

Navigation::Navigation(Module1& m) : module(m) {}

template<class W>
W* Navigation::made(W* window)
{
    // The style keeps a picture of each button, frame and box it draws in Qt's pixmap cache, keyed by the
    // control's palette. Each window's palettes are made with it and go with it, so no later window can use
    // its pictures: without this they fill the cache to its limit (10 MB, about 40 kB a window opened),
    // and the open windows draw theirs again once.
    QObject::connect(window, &QObject::destroyed, [] { QPixmapCache::clear(); });
    new WindowGuard(window, *this);
    return window;
}

void Navigation::startUp()
{
    auto* splash = made(new sobre(module));
    sobreWindow = splash;
    splash->load();
}

QWidget* Navigation::open(const QString& name, QWidget* asker, const std::function<void(QWidget*)>& shown)
{
    const Lesson& lesson = module.lesson();
    const LessonWindow* wordDrill = lesson.wordDrill();
    if (wordDrill && name == wordDrill->name) {
        ExerciseWindow* window = openWordDrill(module.drill, asker);
        // The word drill is never opened with a step of its own between show and unload.
        Q_ASSERT(!shown);
        return window;
    }
    if (!mayAsk(asker))
        return nullptr;
    if (hasBoxOpen(asker)) {
        whenNoBox(asker, [this, name, asker, shown] { open(name, asker, shown); });
        return nullptr;
    }

    QWidget* opened = nullptr;
    if (name == QLatin1String("alap")) {
        auto* menu = made(new alap(module));
        menu->load();
        opened = menu;
    } else if (const LessonWindow* entry = lesson.window(name)) {
        ExerciseWindow* window = made(entry->make(module));
        window->load();
        opened = window;
    } else {
        qWarning("Navigation: no window called %s", qPrintable(name));
        return nullptr;
    }
    opened->show();
    opened->activateWindow();
    if (shown)
        shown(opened);
    if (asker)
        unload(asker);
    return opened;
}

QWidget* Navigation::openExercise(int index, QWidget* asker)
{
    const LessonRow& row = module.lesson().rows.at(index);
    if (row.variant >= 0)
        return openWordDrill(row.variant, asker);
    return open(row.window, asker);
}

ExerciseWindow* Navigation::openWordDrill(int variant, QWidget* asker)
{
    if (!mayAsk(asker))
        return nullptr;
    if (hasBoxOpen(asker)) {
        whenNoBox(asker, [this, variant, asker] { openWordDrill(variant, asker); });
        return nullptr;
    }
    module.drill = variant;
    const LessonWindow* wordDrill = module.lesson().wordDrill();
    if (!wordDrill) {
        qWarning("Navigation: the lesson has no word drill");
        return nullptr;
    }
    ExerciseWindow* window = made(wordDrill->make(module));
    window->load();
    window->show();
    window->activateWindow();
    if (auto* opening = dynamic_cast<WordDrillOpening*>(window))
        opening->openedAs(variant);
    if (asker)
        unload(asker);
    return window;
}

void Navigation::about()
{
    auto* window = qobject_cast<sobre*>(sobreWindow.data());
    if (!window) {
        window = made(new sobre(module));
        sobreWindow = window;
        window->load();
    }
    window->aboutRequest();
}

void Navigation::showBackground()
{
    if (!hatterWindow) {
        hatterWindow = new hatter();
        // On the primary screen, where the splash was centred and the other windows will be (Module1::center
        // follows the background from here on): a new window's place is the origin, which on two monitors
        // may be on the other one.
        if (QScreen* primary = QGuiApplication::primaryScreen()) {
            hatterWindow->setScreen(primary);
            hatterWindow->move(primary->availableGeometry().topLeft());
        }
        hatterWindow->showMaximized();
        return;
    }
    // Up already: only forward, as the learner left it (maximised, restored or minimised to the task bar).
    if (hatterWindow->isMinimized())
        hatterWindow->setWindowState(hatterWindow->windowState() & ~Qt::WindowMinimized);
    hatterWindow->raise();
}

void Navigation::unload(QWidget* window)
{
    if (!window)
        return;
    if (hasBoxOpen(window)) {
        if (!holds(waitingUnloads, window)) {
            waitingUnloads.append(window);
            whenNoBox(window, [this, window] {
                waitingUnloads.removeAll(window);
                unload(window);
            });
        }
        return;
    }
    const QWidget* outer = closing;
    closing = window;
    window->close();
    closing = outer;
}

bool Navigation::isUnloading(const QWidget* window) const
{
    return window && window == closing;
}

void Navigation::closeAll()
{
    unload(hatterWindow);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->isVisible())
            unload(window);
}

QWidget* Navigation::aboutWindow() const
{
    return sobreWindow;
}

void Navigation::boxOpened(QWidget* window)
{
    boxOwners.append(window);
}

void Navigation::boxClosed(QWidget* window)
{
    boxOwners.removeOne(window);
    boxOwners.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    if (!window || hasBoxOpen(window))
        return;
    // What waited runs once the handler that showed the box has finished, from the event loop, so that
    // the steps after the box (another box, a focus) still find their window.
    QList<std::function<void()>> steps;
    for (qsizetype i = 0; i < waitingSteps.size();) {
        if (waitingSteps[i].first == window) {
            steps.append(std::move(waitingSteps[i].second));
            waitingSteps.removeAt(i);
        } else {
            ++i;
        }
    }
    for (auto& step : steps)
        QTimer::singleShot(0, window, [this, window, step = std::move(step)] { whenNoBox(window, step); });
}

bool Navigation::hasBoxOpen(const QWidget* window) const
{
    return holds(boxOwners, window);
}

void Navigation::gone(QWidget* window)
{
    // A window is hidden only as it closes (none is hidden and shown again), and deleted from the event
    // loop after that. Until then what was already on its way to it (a key pressed with the close, a
    // click) would still run its steps on a window that is no longer there, and open boxes for it:
    // disabled, it takes no key, click or shortcut.
    goneWindows.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    if (!holds(goneWindows, window))
        goneWindows.append(window);
    window->setEnabled(false);
}

bool Navigation::isGone(const QWidget* window) const
{
    return holds(goneWindows, window);
}

bool Navigation::mayAsk(const QWidget* asker) const
{
    return !asker || (asker->isVisible() && !holds(waitingUnloads, asker) && !isGone(asker));
}

void Navigation::whenNoBox(QWidget* window, std::function<void()> step)
{
    if (!hasBoxOpen(window)) {
        step();
        return;
    }
    waitingSteps.append({window, std::move(step)});
}

QRect NavigationBar::place(int index)
{
    return twipsRect(6840 + 600 * (index % columns), 480 * (index / columns), 615, 495);
}

int NavigationBar::bodyShift(int count)
{
    const int rows = (count + columns - 1) / columns;
    return 480 * std::max(0, rows - 2);
}
