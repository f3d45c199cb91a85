#include "shell/messages.h"

#include "shell/module1.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

void BoxMessages::beep()
{
    QApplication::beep();
}

void BoxMessages::show(QWidget* asker, const QString& text, const QString& caption, Icon icon)
{
    QWidget* window = asker ? asker->window() : nullptr;
    // Parented to the asking window, so that the box is transient for it: the window manager keeps it
    // above that window, whichever window happens to be active when the box opens.
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::Information, caption,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    // A window kept on top would cover a box that is not.
    if (window && Module1::isTopMost(window))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
    // Without a window manager nothing activates the window again, and the keys would go nowhere; once
    // active, the window gives the focus back to where the learner was typing. Qt 6.4 on Wayland asks for
    // the activation through the native window of the window that has the focus, and dereferences it
    // unchecked: while the focus is on a window whose native window is gone, it is not asked (the
    // compositor gives the focus back to the window when its box goes).
    const QWindow* focus = QGuiApplication::focusWindow();
    if (window && window->isVisible() && !(focus && !focus->handle()))
        window->activateWindow();
}
