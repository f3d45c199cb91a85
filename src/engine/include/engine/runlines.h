#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// The lines that show a run's progress (its summary at the end is in runsummary.h). Lists of items keep
// the order in which the items came, each once, however often it was answered wrong.

// During a run of a word or sentence drill: "12 of 33 done · 3 to repeat", the part after the dot
// left out while toComeAgain is 0.
QString progressLine(int done, int goal, int toComeAgain);

// During a gap-fill text: "9 of 16 gaps done".
QString gapProgressLine(int solved, int gaps);

// The items of a run that were answered wrong at least once and are not yet taken out: the distinct
// indices of wrongItems whose entry in items is not empty (a retired entry is empty).
int toComeAgain(const QList<int>& wrongItems, std::span<const QString> items);

struct FeedbackPlace;

// An English ordinal: "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "102nd".
QString ordinal(int n);

// What a screen reader is told of a marked place in the box's text: "the 5th letter is marked" (the
// letters counted from 1 as the learner sees them, a letter with its accents or a pair of surrogates
// being one), or in the sentence drill "the 3rd word is marked". Empty for a place that marks nothing.
QString markedPlaceWords(const FeedbackPlace& place, const QString& text);
