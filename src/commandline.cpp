#include "commandline.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// QGuiApplication and QApplication's own options, with one dash or two.
// clang-format off
const QStringList qtOptionsWithValue{
    QStringLiteral("platform"),   QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),     QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("display"),          QStringLiteral("geometry"),
    QStringLiteral("title"),      QStringLiteral("style"),              QStringLiteral("stylesheet"),
    QStringLiteral("session"),    QStringLiteral("qmljsdebugger"),
};
// clang-format on
const QStringList qtFlags{
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),        QStringLiteral("testability"),
};

QString usage()
{
    return QStringLiteral(
        u"Usage: lumbo [OPTION]...\n"
        u"Lumbó: drills for learners of Hungarian as a foreign language (lesson 6 of Szóforgó).\n"
        u"Shows a splash window, then the main menu, from which each exercise opens.\n"
        u"\n"
        u"  -h, --help       print this help and exit\n"
        u"  -v, --version    print the version and exit\n"
        u"\n"
        u"Qt's own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed on\n"
        u"to the toolkit.\n");
}

QString tryHelp(const QString& what)
{
    return QStringLiteral("lumbo: %1\nTry 'lumbo --help' for more information.\n").arg(what);
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            result.action = CommandLine::Action::Help;
            result.text = usage();
            return result;
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            result.action = CommandLine::Action::Version;
            result.text = QStringLiteral("lumbo " LUMBO_VERSION "\n");
            return result;
        }
        QString name;
        if (argument.startsWith(QLatin1String("--")))
            name = argument.mid(2);
        else if (argument.startsWith(u'-') && argument.size() > 1)
            name = argument.mid(1);
        if (qtFlags.contains(name))
            continue;
        if (qtOptionsWithValue.contains(name)) {
            if (i + 1 == arguments.size()) {
                result.action = CommandLine::Action::Fail;
                result.text = tryHelp(QStringLiteral("option '%1' needs a value").arg(argument));
                return result;
            }
            ++i;
            if (name == QLatin1String("platform"))
                result.platform = arguments.at(i);
            if (name == QLatin1String("display"))
                result.displayGiven = true;
            continue;
        }
        result.action = CommandLine::Action::Fail;
        result.text = tryHelp(name.isEmpty() ? QStringLiteral("unexpected argument '%1'").arg(argument)
                                             : QStringLiteral("unknown option '%1'").arg(argument));
        return result;
    }
    return result;
}

QString missingDisplay(const CommandLine& options)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
    QString chosen = options.platform;
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (chosen.isEmpty())
        chosen = QStringLiteral("xcb"); // Qt's default on these systems
    const bool x = options.displayGiven || !qEnvironmentVariableIsEmpty("DISPLAY");
    // A Wayland client finds the compositor's socket under its default name when none is given.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || (!runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0"))));
    for (const QString& entry : chosen.split(u';', Qt::SkipEmptyParts)) {
        const QString plugin = entry.section(u':', 0, 0);
        if (plugin == QLatin1String("xcb")) {
            if (x)
                return {};
        } else if (plugin.startsWith(QLatin1String("wayland"))) {
            if (wayland)
                return {};
        } else {
            return {}; // offscreen, vnc, eglfs, ...: no display needed, or not ours to judge
        }
    }
    return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set (platform %1)").arg(chosen);
#else
    Q_UNUSED(options);
    return {};
#endif
}

namespace {

struct HeldMessage
{
    QtMsgType type;
    QString category;
    QString file;
    QString function;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The reason is usually the message before the abort ("could not connect to display :5").
        QString reason = text.section(u'\n', 0, 0);
        for (const HeldMessage& message : std::as_const(held))
            if (message.text.contains(QLatin1String("display"), Qt::CaseInsensitive)) {
                reason = message.text;
                break;
            }
        std::fprintf(stderr, "lumbo: no display to show the windows on: %s\n", qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.append({type, QString::fromUtf8(context.category), QString::fromUtf8(context.file),
                 QString::fromUtf8(context.function), context.line, text});
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard()
{
    previousHandler = qInstallMessageHandler(holdOrFail);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage& m : messages) {
        const QByteArray category = m.category.toUtf8(), file = m.file.toUtf8(), function = m.function.toUtf8();
        const QMessageLogContext context(file.constData(), m.line, function.constData(), category.constData());
        if (previousHandler)
            previousHandler(m.type, context, m.text);
        else
            qt_message_output(m.type, context, m.text);
    }
}
