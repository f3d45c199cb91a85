#pragma once

#include <QtGlobal>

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
