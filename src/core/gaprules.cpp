#include "core/gaprules.h"

#include "core/blanks.h"
#include "core/gapbanks.h"

bool isRightAnswer(const QString& typed, const QString& expected)
{
    return trimBlanks(typed) == expected;
}

int dodo(int current, const QList<bool>& locked)
{
    const int n = static_cast<int>(locked.size());
    for (int step = 1; step < n; ++step) {
        const int gap = (current + step) % n;
        if (!locked.at(gap))
            return gap;
    }
    return current;
}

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
