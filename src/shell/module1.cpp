#include "shell/module1.h"

#include "engine/random.h"
#include "shell/lesson.h"
#include "shell/navigation.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

Module1::Module1(const Lesson& lesson, Messages& messages, Random& random, std::function<void()> quitProgram)
    : lessonRun(lesson), messageSeam(messages), randomSeam(random), quit(std::move(quitProgram)),
      nav(std::make_unique<Navigation>(*this))
{
    // The shared texts hold from the start, before any window has loaded them.
    crlf = QStringLiteral("\r\n");
    texts();
}

Module1::~Module1() = default;

void Module1::texts()
{
    msgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    title = QStringLiteral(u"  Lumbó!  ---  ") + lessonRun.title;
    msgCapital = QStringLiteral("Attention to capital letters!");
    msgDone = QStringLiteral(
        "This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");
    msgFullStop = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
    msgSolution = QStringLiteral("The correct solution is:");
}

QPoint Module1::centeredPosition(QSize outer, QRect screen)
{
    const double left = (screen.width() - outer.width()) / 2.0;
    const double top = (screen.height() - outer.height()) / 2.0;
    return {screen.left() + static_cast<int>(std::lround(left)), screen.top() + static_cast<int>(std::lround(top))};
}

namespace {

// The frame that the window manager drew round the last window it framed: until a window's own frame is
// known, the best guess for it (the program's framed windows all have the same title bar and border).
QMargins lastFrame;

// The screen that every window is centred on: the one the background window is on, and before that is up
// (the splash) the primary screen, where the background goes. Not the window's own screen: until a window
// has been placed, Qt gives the screen at its default place, the origin, which on two monitors may be the
// other one.
QScreen* programScreen()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("hatter") && top->isVisible() && top->windowHandle())
            if (QScreen* screen = top->windowHandle()->screen())
                return screen;
    return QGuiApplication::primaryScreen();
}

// Centres a window once more, when its window manager reports a frame other than the one it was centred
// with; an X window manager tells the frame only after it has mapped the window.
class FrameCorrection final : public QObject
{
public:
    FrameCorrection(QWidget* window, QMargins assumed, const QString& name)
        : QObject(window), window(window), assumed(assumed)
    {
        setObjectName(name);
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Expose && event->type() != QEvent::Move)
            return false;
        const QMargins frame = window->windowHandle()->frameMargins();
        if (frame.isNull())
            return false; // not framed yet, or no window manager at all
        lastFrame = frame;
        if (frame != assumed)
            if (QScreen* screen = programScreen())
                window->move(Module1::centeredPosition(window->size().grownBy(frame), screen->geometry()));
        deleteLater();
        window->windowHandle()->removeEventFilter(this);
        return false;
    }

private:
    QWidget* window;
    QMargins assumed;
};

} // namespace

void Module1::center(QWidget* window)
{
    QScreen* screen = programScreen();
    if (!screen)
        return;
    // With its native window made, a platform that knows the frame before the first show tells it.
    window->winId();
    const QMargins native = window->windowHandle()->frameMargins();
    if (!native.isNull() || window->isVisible()) {
        // move() places the outer frame.
        window->move(centeredPosition(window->size().grownBy(native), screen->geometry()));
        return;
    }
    // Qt knows no frame yet, so move() places the content: put it where the frame guessed from the last
    // window would leave it, and correct that once the window manager tells the real frame.
    const QPoint outer = centeredPosition(window->size().grownBy(lastFrame), screen->geometry());
    window->move(outer + QPoint(lastFrame.left(), lastFrame.top()));
    const QString correction = QStringLiteral("lumboFrameCorrection");
    if (!window->findChild<QObject*>(correction, Qt::FindDirectChildrenOnly))
        new FrameCorrection(window, lastFrame, correction);
}

void Module1::setTopMost(QWidget* window, bool on)
{
    if (isTopMost(window) == on)
        return;
    // A window that has its native window keeps it: the hint goes onto its QWindow, which changes only the
    // stacking (on Windows SetWindowPos with HWND_TOPMOST or HWND_NOTOPMOST, on X11 _NET_WM_STATE_ABOVE).
    // QWidget::setWindowFlag would hide the window and, on X11, make a new native one. The widget's own
    // flags are then updated without telling the window system, so that they stay the one place to read.
    if (QWindow* native = window->windowHandle()) {
        native->setFlag(Qt::WindowStaysOnTopHint, on);
        Qt::WindowFlags flags = window->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, on);
        window->overrideWindowFlags(flags);
    } else {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    }
}

bool Module1::isTopMost(const QWidget* window)
{
    // The widget's flags do not follow a change made on its native window: once that exists, it holds
    // the state.
    const QWindow* native = window->windowHandle();
    return (native ? native->flags() : window->windowFlags()).testFlag(Qt::WindowStaysOnTopHint);
}

void Module1::beep()
{
    messageSeam.beep();
}

void Module1::warn(QWidget* asker, const QString& text)
{
    box(asker, text, title, Messages::Icon::Exclamation);
}

void Module1::inform(QWidget* asker, const QString& text, const QString& caption)
{
    box(asker, text, caption, Messages::Icon::Information);
}

void Module1::box(QWidget* asker, const QString& text, const QString& caption, Messages::Icon icon)
{
    QWidget* window = asker ? asker->window() : nullptr;
    // A step that was still on its way to a window that has closed shows nothing for it.
    if (nav->isGone(window))
        return;
    nav->boxOpened(window);
    messageSeam.show(window, text, caption, icon);
    nav->boxClosed(window);
}

QString Module1::paragraphs(const QStringList& parts) const
{
    return parts.join(crlf + crlf);
}

const Lesson& Module1::lesson() const
{
    return lessonRun;
}

Messages& Module1::messages()
{
    return messageSeam;
}

Random& Module1::random()
{
    return randomSeam;
}

Navigation& Module1::navigation()
{
    return *nav;
}

void Module1::end()
{
    nav->closeAll();
    if (quit)
        quit();
}
