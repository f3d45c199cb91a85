#pragma once

#include "shell/messages.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct Lesson;
class Navigation;
class Random;
class QWidget;

// What every window of the program shares: the variables that live for the whole run, the routines that
// every window calls while it loads, and the seams (messages, chance, ending the program).
// One is made in main() with the lesson it runs and handed to every window; tests make a fresh one for
// each test.
class Module1
{
public:
    Module1(const Lesson& lesson, Messages& messages, Random& random, std::function<void()> quit);
    ~Module1();
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    int drill = 0;  // word-drill variant, as the lesson numbers its word drills (LessonRow::variant)
    int seen = 0;   // 1 once the splash/About window has been closed
    QString answer; // the learner's sentence while the sentence drill tidies it
    QString crlf;   // carriage return and line feed
    QString title;  // the program caption, with the open exercise window's suffix
    QString msgFullStop;
    QString msgWrong;
    QString msgCapital;
    QString msgDone;
    QString msgSolution;

    // Sets title to the plain program caption and the five standard messages. The constructor calls it;
    // every window's load calls it again, which takes an exercise's suffix off the title.
    void texts();

    // Moves a window, keeping its size, so that its outer frame is centred on the program's screen: the
    // one the background window is on, the primary screen before it is up. No clamping:
    // a window larger than the screen goes to negative coordinates. Where the platform learns the frame
    // only once the window is up (X11), the position is corrected once when the frame is reported.
    static void center(QWidget* window);
    static QPoint centeredPosition(QSize outer, QRect screen);

    // Puts a window into the always-on-top band or takes it out. A shown window keeps its native window:
    // only its stacking changes.
    static void setTopMost(QWidget* window, bool on);
    static bool isTopMost(const QWidget* window);

    // Message boxes as every window shows them, for the window that asks (any widget of it): verdicts
    // and warnings with the exclamation icon and the current title as caption; help texts with the
    // information icon. While a box is open, whatever would unload the asking window waits for it.
    void beep();
    void warn(QWidget* asker, const QString& text);
    void inform(QWidget* asker, const QString& text, const QString& caption);
    // Paragraphs joined by an empty line (crlf crlf).
    QString paragraphs(const QStringList& parts) const;

    const Lesson& lesson() const;
    Messages& messages();
    Random& random();
    Navigation& navigation();

    // Closes every window and asks the application to quit.
    void end();

private:
    void box(QWidget* asker, const QString& text, const QString& caption, Messages::Icon icon);

    const Lesson& lessonRun;
    Messages& messageSeam;
    Random& randomSeam;
    std::function<void()> quit;
    std::unique_ptr<Navigation> nav;
};
