#include "ui/entrybox.h"

#include "engine/accent.h"
#include "ui/lineatfocus.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// An owner that does not answer holds a paste for Qt's whole timeout (5 s on X11) and then gives no
// formats; a box that asks it again waits as long again, and a learner who presses Ctrl+V a few times
// more while the program stands still has queued a wait for each press. So such an owner is not asked
// again until the clipboard (or the selection) changes hands. An owner that answers, even with nothing,
// answers at once: a second and no formats is a silent one.
constexpr qint64 silentAfterMs = 1000;
std::array<bool, 2> silentOwner{false, false}; // QClipboard::Clipboard, QClipboard::Selection

// The clipboard's mode that the data is from; nullopt for data that is not the clipboard's (a drop).
std::optional<QClipboard::Mode> clipboardModeOf(const QMimeData* source)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    static const QMetaObject::Connection changes =
        QObject::connect(clipboard, &QClipboard::changed, [](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard || mode == QClipboard::Selection)
                silentOwner[mode] = false;
        });
    if (!source)
        return std::nullopt;
    if (source == clipboard->mimeData(QClipboard::Clipboard))
        return QClipboard::Clipboard;
    if (clipboard->supportsSelection() && source == clipboard->mimeData(QClipboard::Selection))
        return QClipboard::Selection;
    return std::nullopt;
}

} // namespace

EntryBox::EntryBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setUndoRedoEnabled(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (marked)
            clearMark();
    });
}

void EntryBox::setMark(qsizetype index, qsizetype length, const QString& said)
{
    clearMark();
    const qsizetype size = document()->characterCount() - 1;
    index = std::clamp<qsizetype>(index, 0, size);
    length = std::clamp<qsizetype>(length, 0, size - index);
    if (length == 0)
        return;
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(document());
    mark.cursor.setPosition(static_cast<int>(index));
    mark.cursor.setPosition(static_cast<int>(index + length), QTextCursor::KeepAnchor);
    // Black on yellow reads on every box colour of the windows (white, pale red, pale green) and on none
    // of them looks like the text around it; the red underline says it without the colour too.
    mark.format.setBackground(QColor(0xFF, 0xE0, 0x00));
    mark.format.setForeground(QColor(0x00, 0x00, 0x00));
    mark.format.setFontUnderline(true);
    mark.format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    mark.format.setUnderlineColor(QColor(0xC0, 0x00, 0x00));
    setExtraSelections({mark});
    marked = true;
    plainDescription = ownDescription(this);
    setOwnDescription(this, plainDescription.isEmpty() ? said.left(1).toUpper() + said.mid(1)
                                                       : plainDescription + QStringLiteral("; ") + said);
#if QT_CONFIG(accessibility)
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#endif
}

void EntryBox::clearMark()
{
    if (!marked)
        return;
    marked = false;
    setExtraSelections({});
    setOwnDescription(this, plainDescription);
#if QT_CONFIG(accessibility)
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#endif
}

QString EntryBox::markedText() const
{
    const QList<QTextEdit::ExtraSelection> marks = extraSelections();
    return marks.isEmpty() ? QString() : marks.constFirst().cursor.selectedText();
}

QString EntryBox::text() const
{
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

void EntryBox::setText(const QString& text)
{
    setPlainText(text);
    written = text;
    if (fits)
        updateGeometry();
}

void EntryBox::appendText(const QString& text)
{
    QTextCursor end = textCursor();
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    QTextBlock block = end.block();
    end.insertText(text);
    if (log) {
        // The line break that ends a log's entry leaves an empty line under it, which would take a line
        // of the box: it stays out of the layout, and the entries fill the box. Text added after it goes
        // into that line, which shows again.
        for (; block.isValid(); block = block.next()) {
            const bool shown = block.length() > 1 || block != document()->lastBlock();
            if (block.isVisible() != shown) {
                block.setVisible(shown);
                document()->markContentsDirty(block.position(), block.length());
            }
        }
    }
    end.endEditBlock();
}

void EntryBox::setAccentKeys(bool on)
{
    accentKeys = on;
}

void EntryBox::setLocked(bool locked)
{
    setReadOnly(locked);
    // Read-only boxes still take the focus, by click and by Tab.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
    setFocusPolicy(Qt::StrongFocus);
}

bool EntryBox::isLocked() const
{
    return isReadOnly();
}

void EntryBox::setCaretToEndOnFocus(bool on)
{
    caretToEndOnFocus = on;
}

void EntryBox::setAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void EntryBox::setFitsText(bool on)
{
    fits = on;
    updateGeometry();
}

bool EntryBox::fitsText() const
{
    return fits;
}

const std::optional<QString>& EntryBox::writtenText() const
{
    return written;
}

void EntryBox::setSmall()
{
    document()->setDocumentMargin(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void EntryBox::setLog()
{
    log = true;
    setLocked(true);
    setAccessibleName(QStringLiteral("Log of right answers"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // Text added with appendText() has carried the caret along already; moving it again would lay
        // out the whole log once more.
        if (!textCursor().atEnd())
            caretToEnd();
        fitEndToLines();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &EntryBox::scrolledTo);
}

std::pair<int, int> EntryBox::lineAt(int y) const
{
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const int position = layout->hitTest(QPointF(1, y), Qt::FuzzyHit);
    const QTextBlock block = document()->findBlock(position);
    const QTextLayout* lines = block.isValid() ? block.layout() : nullptr;
    if (!lines || lines->lineCount() == 0)
        return {y, y};
    const QTextLine line = lines->lineForTextPosition(position - block.position());
    if (!line.isValid())
        return {y, y};
    const int top = qRound(layout->blockBoundingRect(block).top() + line.y());
    const int bottom = qRound(layout->blockBoundingRect(block).top() + line.y() + line.height());
    // Exactly between two lines the hit test finds the upper one; y is where the lower one starts.
    if (bottom <= y)
        return {y, y};
    return {top, bottom};
}

void EntryBox::fitEndToLines()
{
    // The viewport is seldom a whole number of lines high: scrolled to its end, the log would show the
    // top line cut. The document gets just enough room under its last line for the end position to
    // start at a line, as every other position the log scrolls to does.
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal margin = document()->documentMargin();
    const int room = qRound(format.bottomMargin() - margin);
    const int endTop = qRound(document()->size().height()) - room - viewport()->height();
    int needed = 0;
    if (endTop > 0) {
        const auto [top, bottom] = lineAt(endTop);
        if (top != endTop)
            needed = (top < endTop ? bottom : top) - endTop;
    }
    if (needed == room)
        return;
    format.setBottomMargin(margin + needed);
    root->setFrameFormat(format);
}

void EntryBox::scrolledTo(int value)
{
    QScrollBar* bar = verticalScrollBar();
    const int previous = shownTop;
    shownTop = value;
    if (value == 0 || value == bar->maximum())
        return;
    const auto [top, bottom] = lineAt(value);
    if (top == value)
        return;
    // Down to the next line's top, up to the top of the line cut (or of the document, above the first).
    const int target = value > previous ? (top > value ? top : bottom) : (top < value ? top : 0);
    bar->setValue(qBound(0, target, bar->maximum()));
}

void EntryBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    if (log)
        fitEndToLines();
}

void EntryBox::setColors(const QColor& background, const QColor& textColor)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, background);
        p.setColor(group, QPalette::Text, textColor);
    }
    setPalette(p);
}

void EntryBox::setPointSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        if (!(event->modifiers() & Qt::ControlModifier)) {
            // For the window's default button, as from any other control of the window.
            event->ignore();
            return;
        }
        if (!isReadOnly() && roomFor(1, false))
            textCursor().insertText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+V, Shift+Insert: the one way in from outside, whatever the clipboard holds, if anything.
        insertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable && !isReadOnly() && !roomFor(typed.size(), false)) {
        event->accept();
        return;
    }
    if (accentKeys && printable && !isReadOnly()) {
        const QString mapped = accent(typed);
        if (mapped != typed) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                               event->nativeVirtualKey(), event->nativeModifiers(), mapped, event->isAutoRepeat(),
                               static_cast<quint16>(event->count()));
            QTextEdit::keyPressEvent(&replaced);
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void EntryBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    focusedByMouse = event->reason() == Qt::MouseFocusReason;
    if (caretToEndOnFocus)
        caretToEnd();
    Q_EMIT focused();
}

void EntryBox::mousePressEvent(QMouseEvent* event)
{
    QTextEdit::mousePressEvent(event);
    if (caretToEndOnFocus && focusedByMouse)
        caretToEnd();
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // A middle click pastes the selection at the place clicked: the one way in from outside, whatever
        // the selection holds, if anything.
        if (!isReadOnly()) {
            setTextCursor(cursorForPosition(event->position().toPoint()));
            insertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
        }
        event->accept();
        focusedByMouse = false;
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
    if (caretToEndOnFocus && focusedByMouse)
        caretToEnd();
    focusedByMouse = false;
}

QString EntryBox::outsideText(const QMimeData* source, bool* noFormats)
{
    // A box takes plain text only, composed as the accent keys would have produced it.
    // Data from another program is asked for over the display connection, and an owner that never
    // answers holds the program for Qt's timeout (5 s on X11) at each question: QMimeData::hasText()
    // alone asks twice (text, then addresses) while nobody has answered the list of formats. So the list
    // is asked for once, and then the text in one format of it.
    if (!source)
        return {};
    const QStringList formats = source->formats();
    if (noFormats)
        *noFormats = formats.isEmpty();
    static const QString utf8Text = QStringLiteral("text/plain;charset=utf-8");
    static const QString plainText = QStringLiteral("text/plain");
    const QString format = formats.contains(utf8Text) ? utf8Text : formats.contains(plainText) ? plainText : QString();
    if (format.isEmpty())
        return {};
    return QString::fromUtf8(source->data(format)).normalized(QString::NormalizationForm_C);
}

bool EntryBox::canInsertFromMimeData(const QMimeData* source) const
{
    if (isReadOnly() || !source)
        return false;
    // Qt asks this of the clipboard to enable the Paste of the box's context menu. The paste itself finds
    // out what the clipboard holds: asked here too, its owner would be asked twice for one paste.
    if (const std::optional<QClipboard::Mode> mode = clipboardModeOf(source))
        return !silentOwner[*mode];
    return !outsideText(source).isEmpty();
}

void EntryBox::insertFromMimeData(const QMimeData* source)
{
    // Every paste, middle click and drop comes here. Nothing to insert changes nothing and says nothing.
    // The text goes in here, not through QTextEdit: Qt 6.4's own insertion reads the first format of the
    // data unchecked, and data with none (a clipboard that nobody owns) crashes it.
    // The text is read once: canInsertFromMimeData() would read it a second time.
    if (isReadOnly())
        return;
    const std::optional<QClipboard::Mode> mode = clipboardModeOf(source);
    if (mode && silentOwner[*mode])
        return;
    QElapsedTimer asking;
    asking.start();
    bool noFormats = false;
    const QString text = outsideText(source, &noFormats);
    if (mode && noFormats && asking.elapsed() >= silentAfterMs)
        silentOwner[*mode] = true;
    if (text.isEmpty() || !roomFor(text.size(), true))
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        // Qt lets an input method commit into a read-only box that can be selected in.
        event->accept();
        return;
    }
    QString committed = event->commitString();
    if (accentKeys && committed.size() == 1 && accent(committed.at(0)) != committed.at(0))
        committed = accent(committed); // a dead key's character, as the typed key gives it
    else
        committed = committed.normalized(QString::NormalizationForm_C);
    const qsizetype added = committed.size() - event->replacementLength();
    if (added > 0 && !roomFor(added, false)) {
        event->accept();
        return;
    }
    if (committed == event->commitString()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void EntryBox::dropEvent(QDropEvent* event)
{
    dropping = true;
    QTextEdit::dropEvent(event);
    dropping = false;
}

bool EntryBox::roomFor(qsizetype added, bool pasted)
{
    const QTextCursor cursor = textCursor();
    const qsizetype held = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    if (held + added <= capacity)
        return true;
    const QString message =
        pasted ? QStringLiteral("The text was not pasted: this box takes at most %1 characters, and with the text it "
                                "would hold %2. The box keeps what it held.")
                     .arg(capacity)
                     .arg(held + added)
               : QStringLiteral("This box is full: it takes at most %1 characters. What you typed was not put in.")
                     .arg(capacity);
    // A drop may come from another program, which waits for the drop to end: the message follows it.
    if (dropping)
        QTimer::singleShot(0, this, [this, message] { Q_EMIT refused(message); });
    else
        Q_EMIT refused(message);
    return false;
}

void EntryBox::caretToEnd()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}
