#pragma once

#include "wordbanks.h"

#include <QString>

class Random;

// The inclusive index range a run draws from.
struct IndexRange
{
    int lower = 0;
    int upper = 0;
    int size() const { return upper - lower + 1; }
};

// The range of exercise drill (0 = 1/a, 1 = 1/b, 2 = 3/a, 3 = 3/b), normal (plus = 0) or extended (1).
IndexRange runRange(int drill, int plus);
// The items a run needs: every entry of its range once.
int runGoal(int drill, int plus);

// One run of the word drill: the banks, the item on show with its expected answer, and the progress.
// The window owns one, copies what it holds onto its controls and says which exercise runs.
class WordRun
{
public:
    int item = 0;     // bank index of the item on show
    int done = 0;     // items answered right at the first try
    int goal = 0;     // items the run needs; 0 between runs
    int missed = 0;   // 1 after a wrong answer to the item on show
    int plus = 0;     // 1 in the extended variant
    QString suffix;   // plural suffix of the noun on show (1/a)
    QString solution; // expected answer of the item on show
    QString typed;    // the learner's answer as read at the last check
    QString mark;     // hint mark of the item on show (1/a and 1/b)
    WordTables tables;

    // Start: fills the exercise's bank afresh and sets the goal; the first item comes from Randi().
    void start(int drill);

    // Draws the next item of the range when the run is not complete and returns true; returns false when
    // done has reached goal (the run is over; endRun() clears the progress).
    bool draw(Random& random, int drill, IndexRange range);
    // draw() over the range of the running exercise and variant.
    bool Randi(Random& random, int drill);
    void endRun();

    // The word on show.
    QString word(int drill) const;

    // Reads the two boxes into typed and says whether the answer is right.
    bool control(int drill, const QString& wordBox, const QString& suffixBox);

    // A right answer: retires and counts the item when it came at the first try. Returns the item's entry
    // of the log: the solution followed by "; ", or by "*; " after a wrong answer.
    QString correct(int drill);
    // A wrong answer to the item on show.
    void wrong();

    // Back to the not-started state of the normal variant.
    void reset();
};
