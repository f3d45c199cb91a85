#pragma once

#include "messages.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Navigation;
class Random;
class QWidget;

// What every window of the program shares: the variables that live for the whole run, the routines that
// every window calls while it loads, and the seams (messages, chance, ending the program).
// One is made in main() and handed to every window; tests make a fresh one for each test.
class Module1
{
public:
    Module1(Messages& messages, Random& random, std::function<void()> quit);
    ~Module1();
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    int drill = 0;   // word-drill variant: 0 = 1/a, 1 = 1/b, 2 = 3/a, 3 = 3/b
    int seen = 0;    // 1 once the splash/About window has been closed
    QString answer;  // the learner's sentence while exercise 4 tidies it
    QString crlf;    // carriage return and line feed, set at start-up
    QString title;   // the program caption, with the open exercise window's suffix
    QString msgFullStop;
    QString msgWrong;
    QString msgCapital;
    QString msgDone;
    QString msgSolution;

    // Sets title to the plain program caption and the five standard messages.
    void texts();

    // Moves a window, keeping its size, so that its outer frame is centred on its screen. No clamping:
    // a window larger than the screen goes to negative coordinates.
    static void center(QWidget* window);
    static QPoint centeredPosition(QSize outer, QRect screen);

    // Puts a window into the always-on-top band or takes it out; a shown window stays shown, in place.
    static void setTopMost(QWidget* window, bool on);
    static bool isTopMost(const QWidget* window);

    // Message boxes as every window shows them: verdicts and warnings with the exclamation icon and the
    // current title as caption; help texts with the information icon.
    void beep();
    void warn(const QString& text);
    void inform(const QString& text, const QString& caption);
    // Paragraphs joined by an empty line (crlf crlf).
    QString paragraphs(const QStringList& parts) const;

    Messages& messages();
    Random& random();
    Navigation& navigation();

    // Closes every window and asks the application to quit.
    void end();

private:
    Messages& messageSeam;
    Random& randomSeam;
    std::function<void()> quit;
    std::unique_ptr<Navigation> nav;
};
