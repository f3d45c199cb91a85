#include "lesson06/lesson06.h"
#include "shell/look.h"
#include "shell/messages.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "shell/random.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#ifdef Q_OS_WASM
#include "webpage.h"
#endif

int main(int argc, char* argv[])
{
    // Stays-on-top and window positions need X11; under Wayland take XWayland unless the user chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qgetenv("XDG_SESSION_TYPE") == "wayland")
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumbo"));
    // Lets docks and task bars tie the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Lumbo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(picture("icon48")));
    installFonts();

    BoxMessages messages;
    MersenneRandom random;
#ifdef Q_OS_WASM
    PageMessages pageMessages(messages);
    PageStacking stacking;
    Module1 module(lesson06(), pageMessages, random, [] { endPage(); });
#else
    Module1 module(lesson06(), messages, random, [] { QApplication::quit(); });
#endif
    module.navigation().startUp();
    return QApplication::exec();
}
