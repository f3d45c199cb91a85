#include "ui/feedbackline.h"

#include "ui/look.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>

QRect feedbackLinePlace()
{
    return twipsRect(45, 5790, 9150, 240);
}

FeedbackLine::FeedbackLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Feedback"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    setForeground(this, Qt::black);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setAccessibleName(QStringLiteral("Feedback"));
}

void FeedbackLine::setLine(const QString& line)
{
    if (line == whole)
        return;
    whole = line;
    showLine();
    setToolTip(whole);
    // The description is what a screen reader reads out; the events tell it that it changed.
    setAccessibleDescription(whole);
#if QT_CONFIG(accessibility)
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#endif
    emit lineChanged(whole);
}

void FeedbackLine::showLine()
{
    // A pixel or two to spare: the label's size hint measures the ink, which may reach past the advance.
    const int room = contentsRect().width() - 2;
    const QString shown = room > 0 ? fontMetrics().elidedText(whole, Qt::ElideRight, room) : whole;
    if (shown != text())
        setText(shown);
}

void FeedbackLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showLine();
}

void FeedbackLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showLine();
}
