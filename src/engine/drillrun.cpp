/*
 * Keeps the counts of one run and decides which item comes next and whether a right answer counts.
 * The item table belongs to the caller, and emptying an entry is what takes it out of later draws.
 */
#include "engine/drillrun.h"

#include "engine/random.h"

void DrillRun::start(int runGoal)
{
    goal = runGoal;
}

DrillRun::Drawn DrillRun::draw(Random& random, IndexRange range, std::span<const QString> items)
{
    if (done >= goal)
        return Drawn::RunOver;
    const auto size = static_cast<int>(items.size());
    // The bounds are tested before the entry is read, so a range wider than the table is harmless.
    const int drawn = drawOpen(random, range.lower, range.upper, [items, size](int index) {
        return index >= 0 && index < size && !items[static_cast<std::size_t>(index)].isEmpty();
    });
    if (drawn < 0)
        return Drawn::Nothing;
    item = drawn;
    return Drawn::Item;
}

bool DrillRun::correct(std::span<QString> items)
{
    // One right answer clears the mark, however many wrong ones came before. The entry stays open
    // and can count when it is drawn again.
    if (missed != 0) {
        missed = 0;
        return false;
    }
    if (item >= 0 && static_cast<std::size_t>(item) < items.size())
        items[static_cast<std::size_t>(item)].clear();
    ++done;
    return true;
}

void DrillRun::wrong()
{
    missed = 1;
}

void DrillRun::endRun()
{
    done = 0;
    goal = 0;
}

void DrillRun::Change()
{
    item = 0;
    done = 0;
    goal = 0;
    missed = 0;
    plus = 0;
}

void DrillRun::extend()
{
    plus = 1;
}
