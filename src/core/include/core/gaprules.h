#pragma once

#include <QList>
#include <QString>

// The rules of the gap-fill drills that need no window.

// A gap is right when its text, without leading and trailing blanks, is exactly the expected answer:
// case-sensitive, character by character; a line break or any other character stays and counts.
bool isRightAnswer(const QString& typed, const QString& expected);

// The search for the next open gap: the gaps after current, going up and wrapping after the last one to
// gap 0, each looked at once; the first one not locked. When every other gap is locked, current itself.
int dodo(int current, const QList<bool>& locked);

// Exercise 2: the gaps right after a predicate adjective; all others follow a word of the noun phrase.
bool isPredicateGap(int gap);

// Exercise 2, gap 15's rule: the word in Text2 and the suffix in the gap, each without leading and
// trailing blanks, joined must read "nem drágák", so the learner has lengthened the word's last vowel too.
bool lastGapRight(const QString& word, const QString& suffix);

// Exercise 5: the gaps that take only a personal ending; the others take a whole verb form.
bool isEndingGap(int gap);
