#pragma once

#include "engine/drillrun.h"
#include "engine/runsummary.h"

#include <QString>
#include <QStringList>

#include <span>

// What one exercise of a one-item drill supplies to its runs: the bank, the ranges and the expected
// answer of the item on show. A lesson's word banks and its sentences implement it.
class DrillItems
{
public:
    virtual ~DrillItems() = default;

    // Start: every entry of the bank afresh, none retired.
    virtual void fill() = 0;
    // The range a run of the variant draws from (plus: 0 normal, 1 extended); the run's goal is its size.
    virtual IndexRange range(int plus) const = 0;
    // The entries shown, by index; a run retires one by emptying it.
    virtual std::span<QString> entries() = 0;
    // A new item is on show: builds its expected answer.
    virtual void prepare(int item) = 0;
    // No item is on show any more (the end of a run, Change): what was built for the last one goes.
    virtual void clear() {}
    // The log's entry for a right answer to the item, at the first try (counted) or after a wrong answer.
    virtual QString logEntry(int item, bool counted) const = 0;
    // The line that sums up a run of goal items, with the items answered wrong along the way as they
    // were shown, in the order they came, each with the rule of its first wrong answer.
    virtual RunSummary summaryLine(int goal, const QList<WrongItem>& wrong) const;
};
