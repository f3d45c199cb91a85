#include "commandline.h"
#include "engine/random.h"
#include "lesson06/lesson06.h"
#include "shell/messages.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "ui/look.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef Q_OS_WASM
#include "webpage.h"
#endif
#ifdef Q_OS_WIN
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

int main(int argc, char* argv[])
{
    // The options come first: --help and --version need no display, and a wrong option ends here.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine options = readCommandLine(arguments);
    switch (options.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version: std::fputs(qPrintable(options.text), stdout); return 0;
    case CommandLine::Action::Fail: std::fputs(qPrintable(options.text), stderr); return 2;
    case CommandLine::Action::Run: break;
    }

#ifdef Q_OS_WIN
    // While it runs, the program holds this named mutex (Windows frees it with the process): Setup and
    // the uninstaller look for it and ask the learner to end Lumbó before they replace or remove its files.
    CreateMutexW(nullptr, FALSE, L"Local\\org.example.Lumbo");
#endif

    // Stays-on-top and window positions need X11; under Wayland take XWayland unless the user chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qgetenv("XDG_SESSION_TYPE") == "wayland")
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    if (const QString why = missingDisplay(options); !why.isEmpty()) {
        std::fprintf(stderr, "lumbo: no display to show the windows on: %s\n", qPrintable(why));
        return 1;
    }
    prepareFonts();
    std::optional<DisplayFailureGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("lumbo"));
    // Lets docks and task bars tie the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Lumbo"));
    QApplication::setStyle(programStyle());
    QApplication::setWindowIcon(QIcon(picture("icon48")));
    installFonts();

    BoxMessages messages;
    MersenneRandom random;
#ifdef Q_OS_WASM
    PageMessages pageMessages(messages);
    Page page;
    Module1 module(lesson06(), pageMessages, random, [] { endPage(); });
#else
    Module1 module(lesson06(), messages, random, [] { QApplication::quit(); });
#endif
    module.navigation().startUp();
    const int status = QApplication::exec();
#ifndef Q_OS_WASM
    // Qt 6.4's Wayland platform can hang in its own teardown: ~QWaylandDisplay waits for its event
    // thread, which waits in wl_display_read_events for a read that never comes. The program has nothing
    // left to save by now, so on Wayland it ends here.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
}
