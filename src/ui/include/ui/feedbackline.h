#pragma once

#include "engine/typedline.h"

#include <QLabel>
#include <QList>
#include <QRect>

// The Feedback line's place in a window that has no free row for it: under the help line of the accent
// keys, at the bottom of the window's content area, which grows by the one line. It runs across the whole
// window, so that the longest line of all, vowel length's, shows whole in the measured font.
QRect feedbackLinePlace();

// The window's Feedback line: the text under the exercise that says what is wrong with a refused answer,
// or how the run is going, or how it went, or what the learner typed against the solution. It is read
// whole without hovering: a text that needs more lines than the line has wraps at word boundaries, and
// the line grows downwards to hold them (its window with it, at the bottom, once: it does not shrink
// again, so nothing jumps while the window is open). A line in a free row between controls, which has no
// room to grow, goes to its overflow place at the bottom of the window to grow there. The whole text is
// the label's tool tip and accessible description (a summary cut short shows in part); every change is
// announced to assistive technology. Letters or words that differ are underlined. It is written in the
// buttons' font, MS Sans Serif 9.75 bold, black on the window's background.
class FeedbackLine : public QLabel
{
    Q_OBJECT

public:
    explicit FeedbackLine(QWidget* parent = nullptr);

    // The whole line: the tool tip and the accessible description.
    QString line() const { return whole; }
    // The line as it shows, as plain text: line() but for a summary cut short or a typed-against-right
    // line, whose description also says where the typed text differs.
    QString shownLine() const { return shown; }
    // The parts of shownLine() that show underlined.
    QList<TextSpan> underlined() const { return marks; }

    // A line that shows as it is.
    void setLine(const QString& line);
    // A line that shows as shown, underlined where marks say, with whole as its tool tip and description.
    void setLine(const QString& shown, const QString& whole, const QList<TextSpan>& marks = {});

    // Where the line goes when its text needs more lines than its own place holds; none: it grows where
    // it is. Pixels, as twipsRect() makes them; the height is what one line needs there.
    void setOverflowPlace(const QRect& pixels) { overflow = pixels; }

Q_SIGNALS:
    // The whole line has changed (the web page reads it out through a live region).
    void lineChanged(const QString& line);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The text for the label: plain, or rich text with the marks underlined and everything else escaped.
    QString labelText() const;
    // Makes the line tall enough for text (in the label's format) before it shows it.
    void makeRoomFor(const QString& text, Qt::TextFormat format);

    QString whole;
    QString shown;
    QList<TextSpan> marks;
    QRect overflow;
    QLabel* measure; // never shown: measures a text's lines before the line shows it
};
