#pragma once

#include <QString>

// The place in a box that a feedback line marks, whatever the rule that found it.

// The box a place is in.
enum class FeedbackBox {
    Word,     // the word drill's word box (Text1)
    Suffix,   // the word drill's suffix box (Text2)
    Sentence, // the sentence drill's entry box
    Gap,      // the current gap of a gap-fill text
    GapWord,  // the word box that a gap shares, right before it (Text2)
};

// Where an answer goes wrong: the first wrong character of the box's text as it stands (blanks at the
// ends included), or in the sentence drill the first wrong word. index and length count UTF-16 code units
// of that text and cover whole characters (a surrogate pair, a letter with its combining marks, the whole
// word in the sentence drill); index + length never passes the end. When the typed text is the beginning
// of the expected one, the place is its last character; in the sentence drill, when the wrong word is the
// beginning of the expected one (S0b), the place is that word's last letter. An empty box has the place 0
// with length 0.
struct FeedbackPlace
{
    FeedbackBox box = FeedbackBox::Word;
    qsizetype index = 0;
    qsizetype length = 0;
    int word = -1; // the sentence drill: the first wrong word, counted from 0; -1 elsewhere
};

// The first code unit at which the texts differ; when one is the beginning of the other, its length.
qsizetype firstDifference(const QString& a, const QString& b);

// The blanks (U+0020) at the beginning of the text.
qsizetype leadingBlanks(const QString& text);

// The place of the code unit at index in a box's text: the whole character it belongs to (a surrogate
// pair; a letter with the combining marks after it). Past the end means the last character; an empty
// text has the place 0, 0.
FeedbackPlace placeAt(FeedbackBox box, const QString& text, qsizetype index);

// The place of index in two boxes judged as one text: the first box's text without its blanks at both
// ends, followed by the second's.
FeedbackPlace placeInJoined(FeedbackBox firstBox, const QString& first, FeedbackBox secondBox, const QString& second,
                            qsizetype index);
