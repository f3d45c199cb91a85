/*
 * Sets up a Module1 with recorded messages, scripted chance and a counted quit, and looks up
 * lessons by name.
 */
#include "support/testmodule.h"

#include "lesson06/lesson06.h"
#include "shell/navigation.h"
#include "support/testlesson.h"

TestModule::TestModule() : TestModule(lesson06()) {}

// The header declares m last, so what it is handed here is built before it and destroyed after it.
TestModule::TestModule(const Lesson& lesson) : m(lesson, messages, random, [this] { ++quits; })
{
    prepareApplication();
}

TestModule::~TestModule()
{
    // Through the navigation first: the splash refuses every other close.
    m.navigation().closeAll();
    // Deferred deletes run here while m still exists.
    closeAllWindows();
}

const QStringList& lessonNames()
{
    static const QStringList names{QStringLiteral("lesson 6"), QStringLiteral("test lesson")};
    return names;
}

const Lesson& lessonNamed(const QString& name)
{
    // The list's order matters: its first name means lesson 6.
    Q_ASSERT(lessonNames().contains(name));
    return name == lessonNames().constFirst() ? lesson06() : testLesson();
}
