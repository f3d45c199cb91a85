#pragma once

#include "shell/module1.h"
#include "support/recordingmessages.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"

#include <QPointer>
#include <QStringList>

// A fresh Module1 for one test that runs lesson 6 (or the lesson given, which must outlive it), with recording
// messages, scripted chance and a quit that only counts. It closes every window it leaves behind when it goes.
struct TestModule
{
    TestModule();
    explicit TestModule(const Lesson& lesson);
    ~TestModule();

    RecordingMessages messages;
    ScriptedRandom random;
    int quits = 0;
    Module1 m;
};

// The lessons the tests of the shell run on, by the names their rows carry: "lesson 6", and "test lesson"
// (testLesson(), three made-up rows on the two engines).
const QStringList& lessonNames();
const Lesson& lessonNamed(const QString& name);
