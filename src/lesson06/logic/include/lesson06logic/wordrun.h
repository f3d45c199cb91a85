#pragma once

#include "engine/drillitems.h"
#include "lesson06logic/wordbanks.h"

#include <QString>

// The range of exercise drill (0 = 1/a, 1 = 1/b, 2 = 3/a, 3 = 3/b), normal (plus = 0) or extended (1).
IndexRange runRange(int drill, int plus);
// The items a run needs: every entry of its range once.
int runGoal(int drill, int plus);

// The word drill's items: the banks of the exercise that runs, and the item on show with its expected
// answer. A DrillSession holds the run over them; drill is the shared variable that says which exercise
// runs, read at every step.
class WordRun : public DrillItems
{
public:
    explicit WordRun(const int& drill) : drill(drill) {}

    QString suffix;   // plural suffix of the noun on show (1/a)
    QString solution; // expected answer of the item on show
    QString typed;    // the learner's answer as read at the last check
    QString mark;     // hint mark of the item on show (1/a and 1/b)
    WordTables tables;

    void fill() override;
    IndexRange range(int plus) const override;
    std::span<QString> entries() override;
    void prepare(int item) override;
    void clear() override;
    // The solution followed by "; ", or by "*; " after a wrong answer.
    QString logEntry(int item, bool counted) const override;

    // The word shown for the item.
    QString word(int item) const;
    // Reads the two boxes into typed and says whether the answer to the item is right.
    bool control(int item, const QString& wordBox, const QString& suffixBox);

private:
    const int& drill;
};
