#pragma once

#include <QString>

class FeedbackLine;
class QWidget;

// The Feedback line where a screen reader reads it. A refused answer brings up the wrong-answer box, and
// as the box closes the focus comes back to the window's focus widget: a screen reader reads that
// widget's name and description then, and nothing of the label, which never takes the focus. Called
// before the box, this puts said (the line the label is about to show) in front of focus's accessible
// description, until the label's line changes to another one, or the next call.
void speakAtFocus(FeedbackLine* line, QWidget* focus, const QString& said);

// A widget's accessible description without the line that speakAtFocus put in front of it, and the
// description set anew with that line kept in front: for a widget that rewrites its own description
// (an entry box adds and drops the words about its mark).
QString ownDescription(const QWidget* widget);
void setOwnDescription(QWidget* widget, const QString& description);
