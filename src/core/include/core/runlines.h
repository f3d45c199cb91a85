#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// The lines that show a run's progress and sum it up at its end. Lists of items keep the order in which
// the items came, each once, however often it was answered wrong.

// During a run of a word or sentence drill: "12 of 33 done · 3 to repeat", the part after the dot
// left out while toComeAgain is 0.
QString progressLine(int done, int goal, int toComeAgain);

// During a gap-fill text: "9 of 16 gaps done".
QString gapProgressLine(int solved, int gaps);

// The end of a run of the word drill: "Run done: all 33 right. Wrong along the way: szoba, kert, ház." or,
// with nothing wrong, "Run done: all 33 right, none of them ever wrong.". wrong holds the words answered
// wrong, in the order they came (repeats are dropped).
QString runSummary(int goal, const QStringList& wrong);

// The same for exercise 4, whose list holds the singular sentences in quotes:
// "Run done: all 7 right. Wrong along the way: "Ez régi épület.", "Ki ez a lány?"."
QString sentenceRunSummary(int goal, const QStringList& wrongSingulars);

// The end of a gap-fill text: "All 16 gaps done. Wrong along the way: gaps 4, 9." (gaps counted from 1,
// "gap 4" for one), or "All 16 gaps done, none of them ever wrong.". wrongGaps are gap indices from 0.
QString gapSummary(int gaps, const QList<int>& wrongGaps);

// The items of a run that were answered wrong at least once and are not yet taken out: the distinct
// indices of wrongItems whose entry in items is not empty (a retired entry is empty).
int toComeAgain(const QList<int>& wrongItems, std::span<const QString> items);

struct FeedbackPlace;

// An English ordinal: "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "102nd".
QString ordinal(int n);

// What a screen reader is told of a marked place in the box's text: "the 5th letter is marked" (the
// letters counted from 1 as the learner sees them, a letter with its accents or a pair of surrogates
// being one), or in exercise 4 "the 3rd word is marked". Empty for a place that marks nothing.
QString markedPlaceWords(const FeedbackPlace& place, const QString& text);
