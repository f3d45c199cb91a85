#pragma once

#include <QString>

// The rules of lesson 6's gap-fill texts that need no window; the rules of every text are in
// engine/gapsearch.h.

// Exercise 2: the gaps right after a predicate adjective (their rows say so); all others follow a word
// of the noun phrase.
bool isPredicateGap(int gap);

// Exercise 2, the rule of the gap that shares Text2 (its row's wordStem): the word in Text2 and the suffix
// in the gap, each without leading and trailing blanks, joined must read as the row's word and answer
// ("nem drágák"), so the learner has lengthened the word's last vowel too.
bool lastGapRight(const QString& word, const QString& suffix);

// Exercise 5: the gaps that take only a personal ending; the others take a whole verb form.
bool isEndingGap(int gap);
