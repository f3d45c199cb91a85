#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class ExerciseWindow;
class Module1;

// The one place that opens windows by name. An opening shows the new window first and then unloads the
// window that asked. The exercise windows are made as the lesson that main() (or a test) hands to Module1
// says, so that the shell knows none of them.
//
// No window is unloaded while a message box of its own is open: an opening asked by such a window, and
// its unload, wait until its last box has closed; a close request from outside (a close box, a
// compositor) is refused while the box is up. A window that has been unloaded or closed (or waits for
// it) opens nothing more and shows no box: keys and clicks that were on their way to it when it went
// are dropped.
class Navigation
{
public:
    explicit Navigation(Module1& module);

    // Start-up: loads the splash window (Module1 holds crlf from its construction).
    void startUp();

    // Opens the main menu "alap" or a window of the lesson by its name (the lesson's word-drill window
    // opens in the variant that drill holds), runs shown on it, and then unloads the
    // asker, if any. Returns the new window; nullptr when nothing opened now (also when the opening
    // waits for a box of the asker's).
    QWidget* open(const QString& name, QWidget* asker = nullptr, const std::function<void(QWidget*)>& shown = {});

    // The word-drill opening: drill := variant, make and show the lesson's word-drill window (whose frame
    // disables the variant's button), let it set its heading and badge (WordDrillOpening), unload the asker.
    ExerciseWindow* openWordDrill(int variant, QWidget* asker = nullptr);

    // Opens the exercise of this row of the lesson: its word-drill variant or its window.
    QWidget* openExercise(int index, QWidget* asker = nullptr);

    // The About request: shows the splash window in About mode, or brings it forward when it is up.
    void about();

    // Shows the background window, or brings it forward behind the top-most windows when it is up.
    void showBackground();

    // Closes the window (it is deleted later); waits while a box of the window's own is open.
    void unload(QWidget* window);
    // True while unload() is closing this window: a close that the program makes, not the learner.
    bool isUnloading(const QWidget* window) const;

    // Unloads the background window and then every other window of the program.
    void closeAll();

    QWidget* aboutWindow() const;

    // Module1 tells when a message box of a window opens and closes.
    void boxOpened(QWidget* window);
    void boxClosed(QWidget* window);
    bool hasBoxOpen(const QWidget* window) const;

    // The window has closed (hidden, to be deleted): it takes no more input.
    void gone(QWidget* window);
    bool isGone(const QWidget* window) const;

private:
    // The asker may still open windows: it is on screen and not unloaded.
    bool mayAsk(const QWidget* asker) const;
    // Runs step once the window has no box open any more (at once when it has none), unless the
    // window is gone by then.
    void whenNoBox(QWidget* window, std::function<void()> step);
    // Every window the navigation makes passes through here (see navigation.cpp: the pictures it leaves).
    template<class W>
    W* made(W* window);

    Module1& module;
    QPointer<QWidget> sobreWindow;
    QPointer<QWidget> hatterWindow;
    QList<QPointer<QWidget>> boxOwners;      // one entry for each open box
    QList<QPointer<QWidget>> waitingUnloads; // unloaded, but still waiting for a box of their own
    QList<QPointer<QWidget>> goneWindows;    // closed, not yet deleted
    QList<QPair<QPointer<QWidget>, std::function<void()>>> waitingSteps; // what waits for a window's box
    const QWidget* closing = nullptr;                                    // the window unload() is closing now
};

// The navigation bar of the exercise windows, one button for each row of the lesson: four columns from
// 6840 twips to the right, 600 twips apart, a row of buttons every 480 twips, as many rows as the lesson
// needs. The first two rows stand beside the top of the window's body; each row after them moves the
// body down by a row, and the window grows by as much in height, never in width.
namespace NavigationBar {
constexpr int columns = 4;
// The place of the button of this row of the lesson, in pixels.
QRect place(int index);
// How far the body of the window moves down for a lesson of count rows, in twips.
int bodyShift(int count);
// The right edge of the bar's last column, in twips, whatever the lesson: the least width of the window.
constexpr int right = 6840 + 600 * (columns - 1) + 615;
} // namespace NavigationBar

// What a word-drill window may do for its opener once it is shown, beyond the frame (which has disabled
// the variant's button already): set the heading and, for a variant that has one, show the suffix badge.
class WordDrillOpening
{
public:
    virtual ~WordDrillOpening() = default;
    virtual void openedAs(int variant) = 0;
};
