#include "lesson06logic/gaprules.h"

#include "engine/blanks.h"
#include "lesson06logic/gapbanks.h"

bool isPredicateGap(int gap)
{
    const auto gaps = pluralGaps();
    return gap >= 0 && static_cast<std::size_t>(gap) < gaps.size() && gaps[static_cast<std::size_t>(gap)].predicate;
}

bool lastGapRight(const QString& word, const QString& suffix)
{
    // The gap that shares the word box: the box and the gap read as one must be its word and answer.
    for (const GapRow& row : pluralGaps())
        if (!row.wordStem.isEmpty())
            return trimBlanks(word) + trimBlanks(suffix) == row.wordStem.toString() + row.answer.toString();
    return false;
}

bool isEndingGap(int gap)
{
    const auto gaps = verbGaps();
    return gap >= 0 && static_cast<std::size_t>(gap) < gaps.size()
           && gaps[static_cast<std::size_t>(gap)].kind == GapKind::VerbEnding;
}
