#pragma once

#include <QTextEdit>

#include <optional>
#include <utility>

// Every box the learner types into, and the read-only log boxes.
// - Typed characters pass through the accent keys (unless switched off), and so does an input method's
//   committed text when it is exactly one mapped character (a dead key's ' then Space).
// - Text from outside (pasted, middle-clicked, dropped, committed) goes in composed (Unicode NFC), and
//   otherwise as it is: a decomposed a + U+0301 becomes the á that the answers hold. Pastes, middle clicks
//   and drops all go through insertFromMimeData, which takes what canInsertFromMimeData says it can; data
//   with no text (no data, no formats, an empty text) changes nothing and says nothing. A paste asks the
//   clipboard's owner once for its formats and once for the text, never more: an owner that does not
//   answer holds the program for one timeout of Qt's, not one for each question, and is not asked again
//   (by any box) until the clipboard changes hands.
// - Enter and Shift+Enter are never typed: the box leaves them to its window, which presses its default
//   button. Ctrl+Enter types a line break. Tab moves the focus.
// - Locked is read-only: the box still takes the focus.
// - The learner can put at most `capacity` characters into a box. Typing or a paste that would take it
//   past that goes in not at all, and the box says so (refused()); the program's own texts are not held to
//   it. A box wraps its text at its width, which costs Qt time that grows with the square of a line's
//   length: unbounded, one pasted line of 100,000 characters stalled the program for seconds.
class EntryBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit EntryBox(QWidget* parent = nullptr);

    // Line breaks count as one character each. Many times the longest answer of any exercise, and short
    // enough that a full box in the narrowest gap is laid out again within a millisecond or two.
    static constexpr qsizetype capacity = 1000;

    // The text as it stands, line breaks as '\n' and no-break spaces kept.
    QString text() const;
    void setText(const QString& text);
    // Adds text at the end without reading back and rewriting what the box holds. In a log, the empty
    // line that a final line break leaves takes no room.
    void appendText(const QString& text);

    void setAccentKeys(bool on);
    void setLocked(bool locked);
    bool isLocked() const;
    void setCaretToEndOnFocus(bool on);
    void setAlignment(Qt::Alignment alignment);
    // A one-line gap: about 1 px of margin, no scroll bars, word wrap.
    void setSmall();
    // A one-line box of the exercise's own text: it grows to hold on one line every text the program
    // writes into it with setText, whatever the font, but not to what the learner types (FittingLayout).
    void setFitsText(bool on);
    bool fitsText() const;
    // What the program last wrote into the box with setText; nothing before it first did.
    const std::optional<QString>& writtenText() const;
    // A log of right answers (its accessible name): read-only, vertical scroll bar, always showing its
    // newest line. It scrolls by whole lines, so that no line shows cut at its top or bottom edge.
    void setLog();
    void setColors(const QColor& background, const QColor& text);
    void setPointSize(double points);

    // Marks where a refused answer goes wrong: the characters from index (UTF-16 code units of text())
    // on, length of them, drawn black on yellow and underlined in red, whatever the box's colours; the
    // text and its undo history stay as they are. said ("the 5th letter is marked") is added to the box's
    // accessible description. The mark and those words go as soon as the text changes.
    void setMark(qsizetype index, qsizetype length, const QString& said);
    void clearMark();
    // The marked characters, or an empty text when nothing is marked.
    QString markedText() const;

Q_SIGNALS:
    void focused();
    // Typing or a paste was not put in, as it would have taken the box past its capacity; the text says
    // so to the learner. A refused drop reports once the drop is over.
    void refused(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The plain text that data from outside would put into a box; empty when there is none. noFormats
    // tells whether the data had no formats at all (also the sign of an owner that did not answer).
    static QString outsideText(const QMimeData* source, bool* noFormats = nullptr);
    void caretToEnd();
    // Whether added characters, in place of the selection, keep the box within its capacity; if not,
    // reports it.
    bool roomFor(qsizetype added, bool pasted);
    // The top and bottom of the line at height y of the document.
    std::pair<int, int> lineAt(int y) const;
    // Room under the last line, so that the log scrolled to its end starts with a whole line as well.
    void fitEndToLines();
    // Moves a scroll position that cuts a line to the next line in the direction of the scroll.
    void scrolledTo(int value);

    bool fits = false;
    std::optional<QString> written;
    bool accentKeys = true;
    bool marked = false;
    // the accessible description without the words about the mark (nor the Feedback line, see
    // lineatfocus.h)
    QString plainDescription;
    bool caretToEndOnFocus = false;
    bool focusedByMouse = false;
    bool log = false;
    bool dropping = false;
    int shownTop = 0; // the log's scroll position, for the direction of the next scroll
};
