#pragma once

#include <QString>

// The tidying of a typed sentence before the sentence drill judges it. Each routine rewrites the text in place;
// the ones that warn the learner return whether the window must show their warning, and show nothing
// themselves. tidy() calls them in their fixed order: spaces, capital, fullstop.
//
// A blank is U+0020 and nothing else: tabs and line breaks are ordinary characters here.

// Closes up every run of two or more blanks into one blank. Gives the same text as dropping the first
// blank of the first pair of blanks again and again until no pair is left, in one pass over the text.
void spaces(QString& text);

// Raises the first character (code point) to its upper-case form: the Hungarian accented letters
// included, letters outside the basic plane too; a letter without a single upper-case code point ("ß")
// stays as it is. Returns true when the first character changed: the window then beeps and warns.
// An empty text stays empty and gives no warning.
bool capital(QString& text);

// True for the final marks ".", "?" and "!".
bool isFinalMark(QChar c);

// Drops a blank before a final mark at the end ("Abc ?" becomes "Abc?"); then, when the text does not end
// in a final mark, appends "." and returns true: the window then warns about the missing full stop.
bool fullstop(QString& text);

// A typed sentence as the sentence drill judges it, and the warnings its tidying calls for.
struct Tidied
{
    QString text;                 // the sentence that is written back and judged
    bool capitalWarning = false;  // beep and warn about the capital letter
    bool fullStopWarning = false; // warn about the missing full stop (after the capital warning)
};

// The whole tidying of one press of Next: the typed text without blanks at either end, then spaces,
// capital and fullstop.
Tidied tidy(const QString& typed);
