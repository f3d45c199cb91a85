#pragma once

#include <QLabel>
#include <QRect>

// The Feedback line's place in a window that has no free row for it: under the help line of the accent
// keys, at the bottom of the window's content area, which grows by the one line. It runs across the whole
// window, so that the longest line of all, vowel length's, shows whole in the measured font.
QRect feedbackLinePlace();

// The window's Feedback line: one line of text under the exercise that says what is wrong with a refused
// answer, or how the run is going, or how it went. A text that is wider than the line shows shortened
// with "…" at its end; the whole text is the label's tool tip and its accessible description, and every
// change is announced to assistive technology. It is written in the buttons' font, MS Sans Serif 9.75
// bold, black on the window's background.
class FeedbackLine : public QLabel
{
    Q_OBJECT

public:
    explicit FeedbackLine(QWidget* parent = nullptr);

    // The whole line, as it was given (the label may show it shortened).
    QString line() const { return whole; }
    void setLine(const QString& line);

Q_SIGNALS:
    // The whole line has changed (the web page reads it out through a live region).
    void lineChanged(const QString& line);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showLine();

    QString whole;
};
