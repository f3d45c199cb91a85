#pragma once

// The program as the window benchmarks run it: every window registered, message boxes that close at
// once (so that a run is not held up by them) and the real chance.

#include "registerwindows.h"
#include "shell/messages.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "shell/random.h"

class SilentMessages final : public Messages
{
public:
    void beep() override {}
    void show(QWidget*, const QString&, const QString&, Icon) override {}
};

struct Program
{
    SilentMessages messages;
    MersenneRandom random;
    Module1 module{messages, random, [] {}};
    Program() { registerWindows(module.navigation()); }
};

inline Program& program()
{
    static Program p;
    return p;
}
