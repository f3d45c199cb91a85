#pragma once

#include <QString>

#include <span>

class Random;

// The inclusive index range a run draws from.
struct IndexRange
{
    int lower = 0;
    int upper = 0;
    int size() const { return upper - lower + 1; }
};

// One run of a drill that shows one item at a time, as the word and sentence drills do. The items are
// the run's table of entries by index: an entry is retired by emptying it, and an empty entry is never
// drawn. An item counts towards the goal, and is retired, only when it is answered right at the first
// try; after a wrong answer it is answered again and stays in the run. A DrillSession holds the run over
// the exercise's items; the window copies onto its controls what the session says.
class DrillRun
{
public:
    int item = 0;   // index of the item on show
    int done = 0;   // items answered right at the first try in this run
    int goal = 0;   // items the run needs; 0 between runs
    int missed = 0; // 1 after a wrong answer to the item on show
    int plus = 0;   // 0 in the normal variant, 1 in the extended Plus variant

    // What a draw did.
    enum class Drawn {
        Item,    // a new item is on show
        RunOver, // done has reached goal: the window carries out the end of the run
        Nothing, // no entry of the range is open, so nothing was drawn and nothing changed
    };

    // Start: the run needs goal items. The caller has filled the items afresh.
    void start(int goal);

    // The next item: while done is below goal, an open entry of range drawn at random (re-seeding before
    // every attempt, drawing again over the whole range while the entry drawn is retired).
    Drawn draw(Random& random, IndexRange range, std::span<const QString> items);

    // A right answer to the item on show. At the first try the item is retired and counted, and true is
    // returned; after a wrong answer nothing is retired or counted, the mark of the wrong answer goes, and
    // false is returned (the window logs the item with "*").
    bool correct(std::span<QString> items);
    // A wrong answer to the item on show.
    void wrong();

    // The end of a run: done and goal go back to 0.
    void endRun();
    // Back to the not-started state of the normal variant: every count 0, no wrong answer pending.
    void Change();
    // The extended variant from the next Start on.
    void extend();
};
