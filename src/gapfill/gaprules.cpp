#include "gapfill/gaprules.h"

#include "shell/blanks.h"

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
    switch (gap) {
    case 2: case 4: case 6: case 8: case 11: case 12: case 14: case 15: case 16:
        return true;
    default:
        return false;
    }
}
