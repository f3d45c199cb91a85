#include "lesson06logic/gaprules.h"

#include "engine/blanks.h"
#include "lesson06logic/gapbanks.h"

bool isPredicateGap(int gap)
{
    return gap == 2 || gap == 5 || gap == 8 || gap == 12 || gap == 15;
}

bool lastGapRight(const QString& word, const QString& suffix)
{
    return trimBlanks(word) + trimBlanks(suffix) == QStringLiteral(u"nem drágák");
}

bool isEndingGap(int gap)
{
    const auto gaps = verbGaps();
    return gap >= 0 && static_cast<std::size_t>(gap) < gaps.size()
           && gaps[static_cast<std::size_t>(gap)].kind == GapKind::VerbEnding;
}
