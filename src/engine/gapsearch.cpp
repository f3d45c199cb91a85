/*
 * Compares a typed answer with the expected one and finds the next open gap.
 */
#include "engine/gapsearch.h"

#include "engine/blanks.h"

bool isRightAnswer(const QString& typed, const QString& expected)
{
    return trimBlanks(typed) == expected;
}

int dodo(int current, const QList<bool>& locked)
{
    const int n = static_cast<int>(locked.size());
    // With four gaps and current 2, looks at 3, 0 and 1; current comes back when none is open.
    for (int step = 1; step < n; ++step) {
        const int gap = (current + step) % n;
        if (!locked.at(gap))
            return gap;
    }
    return current;
}
