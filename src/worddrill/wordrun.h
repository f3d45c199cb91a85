#pragma once

#include "shell/drillrun.h"
#include "worddrill/wordbanks.h"

#include <QString>

// The range of exercise drill (0 = 1/a, 1 = 1/b, 2 = 3/a, 3 = 3/b), normal (plus = 0) or extended (1).
IndexRange runRange(int drill, int plus);
// The items a run needs: every entry of its range once.
int runGoal(int drill, int plus);

// One run of the word drill: the progress of a drill run over the banks, and the item on show with its
// expected answer. The window owns one, copies what it holds onto its controls and says which exercise
// runs. The run's items are the shown table of the exercise's bank. start, draw, correct, endRun and
// Change stand in for DrillRun's steps of the same names: they take the exercise and add its bank.
class WordRun : public DrillRun
{
public:
    QString suffix;   // plural suffix of the noun on show (1/a)
    QString solution; // expected answer of the item on show
    QString typed;    // the learner's answer as read at the last check
    QString mark;     // hint mark of the item on show (1/a and 1/b)
    WordTables tables;

    // Start: fills the exercise's bank afresh and sets the goal; the first item comes from Randi().
    void start(int drill);

    // Draws the next item of the range and builds its expected answer; when done has reached goal, the
    // run is over instead (endRun() clears the progress).
    Drawn draw(Random& random, int drill, IndexRange range);
    // draw() over the range of the running exercise and variant.
    Drawn Randi(Random& random, int drill);
    void endRun();

    // The word on show.
    QString word(int drill) const;

    // Reads the two boxes into typed and says whether the answer is right.
    bool control(int drill, const QString& wordBox, const QString& suffixBox);

    // A right answer: retires and counts the item when it came at the first try. Returns the item's entry
    // of the log: the solution followed by "; ", or by "*; " after a wrong answer.
    QString correct(int drill);

    // Back to the not-started state of the normal variant.
    void Change();
};
