#include "ui/lineatfocus.h"

#include "ui/feedbackline.h"

#include <QPointer>
#include <QVariant>

namespace {

// The line a widget carries in front of its description, as a property of the widget.
constexpr const char* spokenProperty = "lumboSpokenLine";

QString spokenOf(const QWidget* widget)
{
    return widget->property(spokenProperty).toString();
}

void setDescription(QWidget* widget, const QString& spoken, const QString& own)
{
    widget->setProperty(spokenProperty, spoken);
    // QWidget tells assistive technology that the description changed.
    widget->setAccessibleDescription(spoken.isEmpty() ? own : own.isEmpty() ? spoken : spoken + u' ' + own);
}

// Which widget carries a Feedback line's words, one per label, its child, found again by its name. The
// words go when the label's line changes to another one.
class LineAtFocus : public QObject
{
public:
    static constexpr const char* name = "lineAtFocus";

    explicit LineAtFocus(FeedbackLine* line) : QObject(line)
    {
        setObjectName(QLatin1String(name));
        connect(line, &FeedbackLine::lineChanged, this, [this](const QString& now) {
            if (now != said)
                give(nullptr, {});
        });
    }

    void give(QWidget* widget, const QString& line)
    {
        if (carrier)
            setDescription(carrier, {}, ownDescription(carrier));
        carrier = widget;
        said = line;
        if (carrier)
            setDescription(carrier, said, ownDescription(carrier));
    }

private:
    QPointer<QWidget> carrier;
    QString said;
};

} // namespace

void speakAtFocus(FeedbackLine* line, QWidget* focus, const QString& said)
{
    if (!line)
        return;
    auto* at = dynamic_cast<LineAtFocus*>(
        line->findChild<QObject*>(QLatin1String(LineAtFocus::name), Qt::FindDirectChildrenOnly));
    if (!at)
        at = new LineAtFocus(line);
    at->give(said.isEmpty() ? nullptr : focus, said);
}

QString ownDescription(const QWidget* widget)
{
    const QString spoken = spokenOf(widget);
    const QString description = widget->accessibleDescription();
    if (spoken.isEmpty() || !description.startsWith(spoken))
        return description;
    return description.mid(spoken.size()).trimmed();
}

void setOwnDescription(QWidget* widget, const QString& description)
{
    setDescription(widget, spokenOf(widget), description);
}
