#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Typed against right: the line after Solution that shows what the learner typed, with what differs from
// the solution underlined. "You typed: szobak." with the a underlined (in the sentence drill the words that
// differ), and for a screen reader, which hears no underline, "You typed: szobak. It differs at letter 5."

// A run of the line's text, in UTF-16 code units; it covers whole letters.
struct TextSpan
{
    qsizetype index = 0;
    qsizetype length = 0;

    bool operator==(const TextSpan&) const = default;
};

struct TypedLine
{
    QString line;               // "You typed: szobak."
    QList<TextSpan> underlined; // in line: the letters (or words) of the typed text that differ
    QString spoken;             // the line with where it differs, for the accessible description
};

// typed is the answer as it was judged (the boxes joined, the tidied sentence, the gap); solutions are
// the accepted answers, and the one nearest to typed is compared with. byWords compares the sentence drill's
// sentences word by word (words are split at blanks). The letters counted from 1 as the learner sees them.
// The typed letters that an alignment with the solution does not match are underlined; where nothing
// typed differs but something is missing, nothing is underlined and the description says where.
TypedLine typedLine(const QString& typed, const QStringList& solutions, bool byWords);
