#pragma once

// What the program does differently when it runs as a web page (Qt for WebAssembly). The windows are the
// same; only what a page does otherwise than a desktop lives here: the beep, the message boxes
// made readable to screen readers, the stacking of the windows inside the page and the end of the program.

#include "shell/messages.h"

#include <QObject>
#include <QPointer>
#include <QSize>

class QWindow;

// Beeps with a short tone through the page's Web Audio and shows each message box as the desktop does,
// while the page carries its caption and text in an alert dialog that screen readers announce (Qt draws
// the box's text, which its accessibility tree does not carry). The box waits for the learner as on the
// desktop.
class PageMessages final : public Messages
{
public:
    explicit PageMessages(Messages& boxes);
    void beep() override;
    void show(QWidget* asker, const QString& text, const QString& caption, Icon icon) override;

private:
    Messages& boxes;
};

// The page is the learner's desktop: the background window stays at its bottom, a click on it hands the
// focus back to the window the learner was working in, and the windows kept on top stay above the others.
// The windows are centred again when the page is resized or turned, and the page is told where the open
// window is, what size the largest window needs (to scale the screen down on a phone), which control has
// the focus and whether a run is going (to ask before the page is left).
class PageStacking final : public QObject
{
public:
    PageStacking();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restack();
    void recentre(); // every window centred again on the page's screen
    void report();   // tells the page where the windows are and what has the focus
    void reportLater();
    void focusMoved(QWidget* now);
    void announce(QWidget* window);  // its shown controls into the browser's accessibility tree
    void speak(const QString& line); // a window's new Feedback line into the page's live region
    static bool isPopup(const QWidget* window);
    QWindow* lastWorking() const;     // the visible window focused last, other than the background
    QList<QPointer<QWindow>> working; // the windows in the order they last had the focus
    QList<QPointer<QWidget>> running; // the visible windows with a run going (the learner has typed into a box)
    QSize largest;                    // the largest window shown so far, title bar included
    bool pending = false;
    bool reportPending = false;
    bool accessible = false;
};

// Leaves the page for one that says the program has ended, with a link to start it again. Called by the
// main menu's End and when the learner has closed the last window.
void endPage();
