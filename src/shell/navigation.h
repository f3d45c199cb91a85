#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ExerciseWindow;
class Module1;

// The one place that opens windows by name. An opening shows the new window first and then unloads the
// window that asked. The exercise windows are registered by main() (and by tests), so that the shell
// knows none of them.
class Navigation
{
public:
    using Maker = std::function<ExerciseWindow*(Module1&)>;

    explicit Navigation(Module1& module);

    void add(const QString& name, Maker maker);

    // Start-up: sets crlf and loads the splash window.
    void startUp();

    // Opens the main menu "alap" or an exercise window ("ex06d2", "ex06d4", "ex06d5", "ex06d6"; "ex06d1"
    // opens the word drill in the variant that drill holds) and then unloads the asker, if any.
    QWidget* open(const QString& name, QWidget* asker = nullptr);

    // The word-drill opening: drill := variant, show ex06d1, set its variant's button, heading and
    // badge, unload the asker.
    ExerciseWindow* openWordDrill(int variant, QWidget* asker = nullptr);

    // Opens the exercise at this position of exercises(): its word-drill variant or its window.
    QWidget* openExercise(int index, QWidget* asker = nullptr);

    // The About request: shows the splash window in About mode, or brings it forward when it is up.
    void about();

    // Shows the background window, or brings it forward behind the top-most windows when it is up.
    void showBackground();

    void unload(QWidget* window);

    // Unloads the background window and then every other window of the program.
    void closeAll();

    QWidget* aboutWindow() const;

private:
    Module1& module;
    QHash<QString, Maker> makers;
    QPointer<QWidget> sobreWindow;
    QPointer<QWidget> hatterWindow;
};

// What the word-drill window does for its opener once it is shown: disable the variant's button, set the
// heading and, for 3/a and 3/b, show the suffix badge.
class WordDrillOpening
{
public:
    virtual ~WordDrillOpening() = default;
    virtual void openedAs(int variant) = 0;
};
