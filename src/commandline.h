#pragma once

// The few options of the program, read before any window (or display) exists.

#include <QString>
#include <QStringList>

struct CommandLine
{
    enum class Action { Run, Help, Version, Fail };
    Action action = Action::Run;
    QString text;              // usage, version line, or what was wrong (for stdout or stderr)
    QString platform;          // a platform named with -platform, if any
    bool displayGiven = false; // -display NAME
};

// Reads the arguments (the program's name first). Qt's own options (-platform NAME, -style NAME,
// -reverse, ...) are let through for QApplication to take; anything else is an error.
CommandLine readCommandLine(const QStringList& arguments);

// Why the windows cannot be shown at all, or empty when a display may be there: the platform chosen
// (by -platform, QT_QPA_PLATFORM or Qt's default) needs an X or Wayland display and none is named.
QString missingDisplay(const CommandLine& options);

// Turns the toolkit's abort when no platform can be started (a named display that does not answer, a
// missing plugin) into one line on stderr and status 1, for the life of the object; the toolkit's
// messages meanwhile are held back and passed on when the application has started.
class DisplayFailureGuard
{
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};
