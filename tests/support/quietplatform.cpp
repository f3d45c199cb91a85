/*
 * Puts a message handler in front of the one already installed, drops a few fixed warnings and
 * forwards the rest to that earlier handler through next.
 */
#include "support/quietplatform.h"

#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <array>

namespace {

QtMessageHandler next = nullptr;

// What the offscreen platform's windows say about what they cannot do, word for word.
bool isOffscreenChatter(const QString& message)
{
    static const std::array<QString, 3> lines{
        QStringLiteral("This plugin does not support raise()"),
        QStringLiteral("This plugin does not support grabbing the keyboard"),
        QStringLiteral("This plugin does not support propagateSizeHints()"),
    };
    // Whole messages are compared, so a line with anything added passes through.
    return std::find(lines.cbegin(), lines.cend(), message) != lines.cend();
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && isOffscreenChatter(message)
        && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (next)
        next(type, context, message);
}

} // namespace

void quietOffscreenPlatform()
{
    static bool installed = false;
    // A second installation would return handler itself as next, and handler would then call
    // itself without end.
    if (installed)
        return;
    installed = true;
    next = qInstallMessageHandler(handler);
}
