#include "messages.h"

#include <QApplication>
#include <QMessageBox>

void BoxMessages::beep()
{
    QApplication::beep();
}

void BoxMessages::show(const QString& text, const QString& caption, Icon icon)
{
    // Parented to the active window, so that the box stays above a window that is kept on top.
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::Information, caption,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    if (parent && parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}
