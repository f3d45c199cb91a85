#include "entrybox.h"

#include "twips.h"

#include "accent.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

EntryBox::EntryBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setUndoRedoEnabled(true);
    setFocusPolicy(Qt::StrongFocus);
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
    if (property("lumboFitsText").toBool() && property("lumboPlace").isValid())
        fitText(this);
}

void EntryBox::appendText(const QString& text)
{
    QTextCursor end = textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void EntryBox::setNextButton(QAbstractButton* button)
{
    next = button;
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
    setProperty("lumboFitsText", on);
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
    setLocked(true);
    setAccessibleName(QStringLiteral("Log of right answers"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // Text added with appendText() has carried the caret along already; moving it again would lay
        // out the whole log once more.
        if (!textCursor().atEnd())
            caretToEnd();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    });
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
        if (event->modifiers() & Qt::ControlModifier) {
            if (!isReadOnly())
                textCursor().insertText(QStringLiteral("\n"));
        } else if (next && next->isEnabled() && next->isVisible()) {
            next->click();
        }
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (accentKeys && printable && !isReadOnly()) {
        const QString mapped = accent(typed);
        if (mapped != typed) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                               event->nativeVirtualKey(), event->nativeModifiers(), mapped,
                               event->isAutoRepeat(), static_cast<quint16>(event->count()));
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
    QTextEdit::mouseReleaseEvent(event);
    if (caretToEndOnFocus && focusedByMouse)
        caretToEnd();
    focusedByMouse = false;
}

void EntryBox::caretToEnd()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}
