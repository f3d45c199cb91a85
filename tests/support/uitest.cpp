/*
 * Prepares the application once per process, finds and closes top-level windows through
 * QApplication's own list, and delivers keys to widgets. The last two functions judge what an
 * entry box shows by comparing cursor rectangles with its viewport, in viewport coordinates, so
 * the box needs its final size and scroll position before they are called.
 */
#include "support/uitest.h"

#include "support/quietplatform.h"
#include "ui/entrybox.h"
#include "ui/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>

void prepareApplication()
{
    quietOffscreenPlatform();
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setStyle(programStyle());
    installFonts();
}

void closeAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    // processEvents() does not run deferred deletes here, so they are sent explicitly; the further
    // rounds pick up what a delete or an event posts in its turn.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QWidget* openWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

int windowCount(const QString& name)
{
    int n = 0;
    // Hidden windows count too, unlike in openWindow.
    for (QWidget* window : QApplication::topLevelWidgets())
        n += window->objectName() == name ? 1 : 0;
    return n;
}

bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    window->raise();
    return QTest::qWaitForWindowActive(window);
}

void typeKeys(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // The char form of keyClick serves plain ASCII; other characters, control characters
        // included, go as events whose text carries them.
        if (c.unicode() < 0x80 && c.unicode() >= 0x20) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
}

bool topLineWhole(const EntryBox* box)
{
    const QWidget* inside = box->viewport();
    // The line through the top row of pixels; exactly at a line's start that may be the line above.
    const QRect line = box->cursorRect(box->cursorForPosition(QPoint(inside->width() / 2, 0)));
    // A line from -5 to 14 is cut by the edge; one from -20 to -1 lies wholly above it, so the
    // next line starts whole.
    return line.top() >= 0 || line.bottom() < 0;
}

bool lastLineWhole(const EntryBox* box)
{
    const QString text = box->text();
    qsizetype at = text.size() - 1;
    // Trailing white space is skipped, so the empty line after a final line break is not the one
    // measured. An empty text leaves at at -1, which qMax raises to 0.
    while (at > 0 && text.at(at).isSpace())
        --at;
    QTextCursor last(box->document());
    last.setPosition(int(qMax(qsizetype(0), at)));
    const QRect line = box->cursorRect(last);
    // QRect::bottom() is the last row inside the rectangle: in a viewport 100 high, row 99 still
    // fits.
    return line.top() >= 0 && line.bottom() <= box->viewport()->height() - 1;
}
