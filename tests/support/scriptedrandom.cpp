/*
 * Serves draws from the script first, then from the seeded generator; reseed only counts and
 * leaves both as they are.
 */
#include "support/scriptedrandom.h"

void ScriptedRandom::reseed()
{
    ++reseeds;
}

double ScriptedRandom::next()
{
    ++draws;
    if (!script.isEmpty())
        return script.takeFirst();
    return std::generate_canonical<double, 64>(fallback);
}

void ScriptedRandom::scriptIndices(const QList<int>& indices, int lower, int upper)
{
    const int size = upper - lower + 1;
    // Aims at the middle of the index's slot, away from rounding at its edges: index 3 of 1 to 4
    // gives 2.5 / 4 = 0.625.
    for (int index : indices)
        script.append((index - lower + 0.5) / size);
}
