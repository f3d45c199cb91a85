#include "shell/messages.h"

#include "shell/module1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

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
    // active, the window gives the focus back to where the learner was typing. Not on Wayland, where the
    // compositor gives the focus back to the window when its box goes: Qt 6.4 asks for the activation
    // there through the window that last had the focus, which can be the box, whose native window is
    // gone by then, and dereferences that unchecked.
    if (window && window->isVisible() && !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window->activateWindow();
}
