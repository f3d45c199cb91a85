#pragma once

// What the program does differently when it runs as a web page (Qt for WebAssembly). The windows are the
// same; only what a page does otherwise than a desktop lives here: the beep, the message boxes
// made readable to screen readers, the stacking of the windows inside the page, the focus and the
// accessibility tree, the live region, the run going and the end of the program. The page's side of each
// is JavaScript in web/page-*.js (see docs/web.md).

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

// Whether a run is going, for the page to ask before it is left (reloaded, closed, navigated away): a
// window has a run once the learner has typed into one of its boxes, until it is hidden.
class PageRuns final
{
public:
    void hidden(QWidget* window);
    void focusMoved(QWidget* now);

private:
    QList<QPointer<QWidget>> running; // the visible windows with a run going (the learner has typed into a box)
};

// The browser's focus and accessibility tree: Qt's screen-reader button pressed once it is there, every
// window's controls announced as it comes up, Qt's copy of a message box left out of the tree (the page's
// dialog carries it), and the page told which control has the focus and where (to keep it in view above a
// phone's keyboard), the page's dialog taking the browser's focus while a message box is open.
class PageFocus final
{
public:
    void shown(QWidget* window);
    void lookForReader();          // presses Qt's screen-reader button once it has come
    void focusMoved(QWidget* now); // tells the page

private:
    void announce(QWidget* window); // its shown controls into the browser's accessibility tree
    bool accessible = false;
};

class Page;

// Each open window's Feedback line speaks through the page's polite live region (the lines are connected
// to `page`, each once).
class PageLiveRegion final
{
public:
    explicit PageLiveRegion(Page& page) : page(page) {}
    void shown(QWidget* window);
    static void speak(const QString& line);

private:
    Page& page;
};

// The page is the learner's desktop: the background window stays at its bottom, a click on it hands the
// focus back to the window the learner was working in, and the windows kept on top stay above the others.
// The windows are centred again when the page is resized or turned, and the page is told where the open
// window is and what size the largest window needs (to scale the screen down on a phone); with each such
// report it also hears of the focus (PageFocus) and of a run (PageRuns). On a touch screen that would
// show a window at less than 0.85 of its size, a window that has a phone arrangement (FittingLayout) is
// laid out in it instead, at the screen's width and at scale 1, again whenever the phone is turned. Its
// timers and connections live as long as `page`.
class PageStacking final
{
public:
    PageStacking(QObject& page, PageFocus& focus, PageRuns& runs);
    void shown(QWidget* window);
    void hidden();
    void moved(QWidget* window); // moved or resized

private:
    void restack();
    void recentre(); // every window centred again on the page's screen
    void report();   // tells the page where the windows are and what has the focus
    void reportLater();
    static bool isPopup(const QWidget* window);
    // Lays the window out for the page's device: in the phone arrangement (true) or the desktop's.
    bool arrange(QWidget* window);
    static bool isPhone(const QWidget* window);
    QWindow* lastWorking() const; // the visible window focused last, other than the background
    QObject& page;
    PageFocus& pageFocus;
    PageRuns& pageRuns;
    QList<QPointer<QWindow>> working; // the windows in the order they last had the focus
    QSize largest;                    // the largest window shown so far, title bar included
    bool pending = false;
    bool reportPending = false;
};

// What the page does otherwise than a desktop with the program's windows: made once, beside the
// application, it hands each window's showing, hiding and moves and the focus's moves to the parts above,
// in a fixed order.
class Page final : public QObject
{
public:
    Page();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PageLiveRegion;
    void speak(const QString& line) { PageLiveRegion::speak(line); } // a Feedback line's, into the live region
    PageRuns runs;
    PageFocus focus;
    PageLiveRegion liveRegion{*this};
    PageStacking stacking{*this, focus, runs};
};

// Leaves the page for one that says the program has ended, with a link to start it again. Called by the
// main menu's End and when the learner has closed the last window.
void endPage();
