#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The summary of a run at its end: every item answered wrong along the way, each once, grouped by the
// rule its first wrong answer broke, the groups in the order their first item came and "other" last.
// "Run done: all 33 right. Wrong along the way: vowel harmony: szék, kert; final a or e made long:
// szoba, lámpa; other: ház."

// The group of the items whose rule has no name of its own: "other", named last.
QString otherRule();

// One item answered wrong: how the summary names it, and the short name of the rule its first wrong
// answer broke (ruleName()); an empty rule counts as "other".
struct WrongItem
{
    QString name;
    QString rule;

    bool operator==(const WrongItem&) const = default;
};

// A summary as the Feedback line shows it, and whole. Beyond summaryItemsShown items the shown one names
// the first of them and ends with "and 5 more"; whole names them all (the line's tool tip and its
// accessible description). With no more items than that, the two are the same.
struct RunSummary
{
    QString shown;
    QString whole;
};

constexpr int summaryItemsShown = 20;

// The end of a run of a word or sentence drill of goal items. wrong holds the items in the order they
// came; an item named twice counts once, with the rule of its first entry. With nothing wrong: "Run
// done: all 33 right, none of them ever wrong."
RunSummary runSummary(int goal, const QList<WrongItem>& wrong);

// The end of a gap-fill text: "All 16 gaps done. Wrong along the way: vowel harmony: gaps 4, 9; other:
// gap 12." The gaps are named by their numbers from 1 (name holds the number) in the order of the text,
// or "All 16 gaps done, none of them ever wrong.".
RunSummary gapSummary(int gaps, const QList<WrongItem>& wrongGaps);

// The sentence drill names a sentence by its first two words and "…", in quotes: "\"A lány …\"". Where two of
// the sentences would read alike so, each takes as many more words as tell them apart; a sentence named
// whole has no "…". The names come in the order of the sentences.
QStringList sentenceNames(const QStringList& sentences);
