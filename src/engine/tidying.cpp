#include "engine/tidying.h"

#include "engine/blanks.h"

void spaces(QString& text)
{
    const qsizetype size = text.size();
    qsizetype from = 0;
    // Nothing to do for a text without a pair of blanks; most typed sentences are such.
    while (from + 1 < size && !(text.at(from) == u' ' && text.at(from + 1) == u' '))
        ++from;
    if (from + 1 >= size)
        return;

    // Only blanks are dropped, so the previous character kept is a blank exactly when the previous
    // character read was one: a blank that follows a blank goes.
    QString closed;
    closed.reserve(size);
    closed.append(QStringView(text).first(from + 1));
    bool afterBlank = true;
    for (qsizetype i = from + 1; i < size; ++i) {
        const QChar c = text.at(i);
        const bool blank = c == u' ';
        if (!(blank && afterBlank))
            closed.append(c);
        afterBlank = blank;
    }
    text = closed;
}

bool capital(QString& text)
{
    if (text.isEmpty())
        return false;
    char32_t first = text.at(0).unicode();
    qsizetype length = 1;
    if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) {
        first = QChar::surrogateToUcs4(text.at(0), text.at(1));
        length = 2;
    }
    const char32_t up = QChar::toUpper(first);
    if (up == first)
        return false;
    text.replace(0, length, QString::fromUcs4(&up, 1));
    return true;
}

bool isFinalMark(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!';
}

bool fullstop(QString& text)
{
    const qsizetype size = text.size();
    if (size >= 2 && text.at(size - 2) == u' ' && isFinalMark(text.at(size - 1)))
        text.remove(size - 2, 1);
    if (!text.isEmpty() && isFinalMark(text.back()))
        return false;
    text.append(u'.');
    return true;
}

Tidied tidy(const QString& typed)
{
    Tidied t{trimBlanks(typed)};
    spaces(t.text);
    t.capitalWarning = capital(t.text);
    t.fullStopWarning = fullstop(t.text);
    return t;
}
