#pragma once

#include <QPointer>
#include <QTextEdit>

class QAbstractButton;

// Every box the learner types into, and the read-only log boxes.
// - Typed characters pass through the accent keys (unless switched off); pasted text goes in as it is.
// - Enter and Shift+Enter press the window's Next button when it is enabled and are never typed;
//   Ctrl+Enter types a line break. Tab moves the focus.
// - Locked is read-only: the box still takes the focus.
class EntryBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit EntryBox(QWidget* parent = nullptr);

    // The text as it stands, line breaks as '\n' and no-break spaces kept.
    QString text() const;
    void setText(const QString& text);
    // Adds text at the end without reading back and rewriting what the box holds.
    void appendText(const QString& text);

    void setNextButton(QAbstractButton* next);
    void setAccentKeys(bool on);
    void setLocked(bool locked);
    bool isLocked() const;
    void setCaretToEndOnFocus(bool on);
    void setAlignment(Qt::Alignment alignment);
    // A one-line gap: about 1 px of margin, no scroll bars, word wrap.
    void setSmall();
    // A one-line box of the exercise's own text: it grows to hold on one line every text the program
    // writes into it (see fitText), whatever the font.
    void setFitsText(bool on);
    // A log of right answers (its accessible name): read-only, vertical scroll bar, always showing its
    // newest line.
    void setLog();
    void setColors(const QColor& background, const QColor& text);
    void setPointSize(double points);

Q_SIGNALS:
    void focused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void caretToEnd();

    QPointer<QAbstractButton> next;
    bool accentKeys = true;
    bool caretToEndOnFocus = false;
    bool focusedByMouse = false;
};
