#include "module1.h"

#include "navigation.h"
#include "random.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

Module1::Module1(Messages& messages, Random& random, std::function<void()> quitProgram)
    : messageSeam(messages), randomSeam(random), quit(std::move(quitProgram)),
      nav(std::make_unique<Navigation>(*this))
{
}

Module1::~Module1() = default;

void Module1::texts()
{
    msgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    title = QStringLiteral(u"  Lumbó!  ---  6. lecke");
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

void Module1::center(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the first show the frame is not known yet; the content size stands for the outer size then.
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(centeredPosition(outer, screen->geometry()));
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
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Module1::beep()
{
    messageSeam.beep();
}

void Module1::warn(const QString& text)
{
    messageSeam.show(text, title, Messages::Icon::Exclamation);
}

void Module1::inform(const QString& text, const QString& caption)
{
    messageSeam.show(text, caption, Messages::Icon::Information);
}

QString Module1::paragraphs(const QStringList& parts) const
{
    return parts.join(crlf + crlf);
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
