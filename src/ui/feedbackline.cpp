#include "ui/feedbackline.h"

#include "ui/look.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QEvent>
#include <QLayout>

#include <algorithm>

QRect feedbackLinePlace()
{
    return twipsRect(45, 5790, 9150, 240);
}

FeedbackLine::FeedbackLine(QWidget* parent) : QLabel(parent), measure(new QLabel(this))
{
    setObjectName(QStringLiteral("Feedback"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    setForeground(this, Qt::black);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setAccessibleName(QStringLiteral("Feedback"));
    measure->hide();
    measure->setWordWrap(true);
}

void FeedbackLine::setLine(const QString& line)
{
    setLine(line, line);
}

void FeedbackLine::setLine(const QString& shownText, const QString& wholeText, const QList<TextSpan>& underlinedParts)
{
    if (shownText == shown && wholeText == whole && underlinedParts == marks)
        return;
    shown = shownText;
    whole = wholeText;
    marks = underlinedParts;
    const Qt::TextFormat format = marks.isEmpty() ? Qt::PlainText : Qt::RichText;
    const QString text = labelText();
    // The room first: a text set on a line too small for it would have the layout widen the window.
    makeRoomFor(text, format);
    setTextFormat(format);
    if (text != this->text())
        setText(text);
    setToolTip(whole);
    // The description is what a screen reader reads out; the events tell it that it changed.
    setAccessibleDescription(whole);
#if QT_CONFIG(accessibility)
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#endif
    emit lineChanged(whole);
}

QString FeedbackLine::labelText() const
{
    if (marks.isEmpty())
        return shown;
    // What the learner typed is in it: every character is escaped, blanks and breaks kept as typed.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    qsizetype at = 0;
    for (const TextSpan& mark : marks) {
        const qsizetype begin = std::clamp<qsizetype>(mark.index, at, shown.size());
        const qsizetype end = std::clamp<qsizetype>(mark.index + mark.length, begin, shown.size());
        html += shown.mid(at, begin - at).toHtmlEscaped();
        if (end > begin)
            html += QStringLiteral("<u>") + shown.mid(begin, end - begin).toHtmlEscaped() + QStringLiteral("</u>");
        at = end;
    }
    html += shown.mid(at).toHtmlEscaped() + QStringLiteral("</span>");
    return html;
}

void FeedbackLine::makeRoomFor(const QString& text, Qt::TextFormat format)
{
    QRect given = givenPlace(this);
    if (given.isNull() || text.isEmpty())
        return;
    measure->setFont(font());
    measure->setTextFormat(format);
    measure->setAlignment(alignment());
    measure->setMargin(margin());
    measure->setIndent(indent());
    measure->setText(text);
    const int needed = measure->heightForWidth(given.width());
    // Nothing of it is left for assistive technology, which lists hidden children too.
    measure->clear();
    if (needed <= given.height())
        return;
    // A line in a free row has no room below it: it grows at the bottom of the window instead.
    if (overflow.isValid() && given.top() < overflow.top())
        given = QRect(overflow.topLeft(), QSize(overflow.width(), needed));
    given.setHeight(needed);
    place(this, given);
    // The window grows now, not when the event loop next lays it out: whoever reads its size sees it.
    if (QLayout* windowLayout = window()->layout())
        windowLayout->activate();
}

void FeedbackLine::changeEvent(QEvent* event)
{
    // The room before the label fits its text in the new font.
    if (event->type() == QEvent::FontChange && !text().isEmpty())
        makeRoomFor(text(), textFormat());
    QLabel::changeEvent(event);
}
