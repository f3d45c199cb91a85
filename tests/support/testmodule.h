#pragma once

#include "module1.h"
#include "recordingmessages.h"
#include "scriptedrandom.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

// A fresh Module1 for one test, with recording messages, scripted chance and a quit that only counts.
// It closes every window it leaves behind when it goes.
struct TestModule
{
    TestModule();
    ~TestModule();

    RecordingMessages messages;
    ScriptedRandom random;
    int quits = 0;
    Module1 m;
};

// Qt's Fusion style, the compiled-in fonts and their substitutions, as main() sets them.
void prepareApplication();

// Closes every top-level window and lets the deferred deletes run.
void closeAllWindows();

// The visible top-level window called name, or nullptr.
QWidget* openWindow(const QString& name);
// How many top-level windows of that name are alive.
int windowCount(const QString& name);

// The child called name, of type T; fails the whole test run when there is none.
template<class T>
T* child(const QWidget* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("%s has no child %s of the wanted type", qPrintable(root->objectName()), qPrintable(name));
    return found;
}

// Types text into a widget key by key, as a keyboard would deliver it; letters outside ASCII (a Hungarian
// keyboard's á) arrive as key events that carry the letter.
void typeKeys(QWidget* widget, const QString& text);

// Shows, activates and waits for a window, so that focus and access keys work.
bool activate(QWidget* window);
