#pragma once

// The program as the window benchmarks run it: lesson 6, message boxes that close at
// once (so that a run is not held up by them) and the real chance.

#include "engine/random.h"
#include "lesson06/lesson06.h"
#include "shell/messages.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "ui/fonts.h"
#include "ui/look.h"

#include <benchmark/benchmark.h>

#include <QApplication>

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
    Module1 module{lesson06(), messages, random, [] {}};
};

inline Program& program()
{
    static Program p;
    return p;
}

// Runs the benchmarks of the file on the offscreen platform (unless another is chosen), in the style and
// fonts of the program.
inline int runWindowBenchmarks(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(programStyle());
    installFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
