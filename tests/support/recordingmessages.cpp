/*
 * Appends beeps and boxes to one shared log, which keeps their order relative to each other; the
 * query methods compute their results from it on each call.
 */
#include "support/recordingmessages.h"

void RecordingMessages::beep()
{
    log.append({true, {}, {}, Icon::Exclamation, {}, {}});
}

void RecordingMessages::show(QWidget* asker, const QString& text, const QString& caption, Icon icon)
{
    log.append({false, text, caption, icon, asker, asker ? asker->objectName() : QString()});
    // Logged before the call, so onShow already finds the box in log. It gets a reference into the
    // list, which clearing or appending can invalidate.
    if (onShow)
        onShow(log.last());
}

QStringList RecordingMessages::events() const
{
    QStringList out;
    for (const Shown& s : log)
        out.append(s.beep ? QStringLiteral("beep") : s.text);
    return out;
}

QStringList RecordingMessages::texts() const
{
    QStringList out;
    for (const Shown& s : log)
        if (!s.beep)
            out.append(s.text);
    return out;
}

int RecordingMessages::beeps() const
{
    int n = 0;
    for (const Shown& s : log)
        n += s.beep ? 1 : 0;
    return n;
}

const RecordingMessages::Shown& RecordingMessages::last() const
{
    // Needs a non-empty log.
    return log.last();
}

void RecordingMessages::clear()
{
    log.clear();
}
