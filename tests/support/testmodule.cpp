#include "support/testmodule.h"

#include "lesson06/lesson06.h"
#include "shell/navigation.h"

TestModule::TestModule() : TestModule(lesson06()) {}

TestModule::TestModule(const Lesson& lesson) : m(lesson, messages, random, [this] { ++quits; })
{
    prepareApplication();
}

TestModule::~TestModule()
{
    // Through the navigation first: the splash refuses every other close.
    m.navigation().closeAll();
    closeAllWindows();
}
