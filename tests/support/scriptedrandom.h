#pragma once

#include "engine/random.h"

#include <QList>

#include <random>

// Hands out the scripted values in order; once they are used up, values from a fixed-seed generator.
class ScriptedRandom final : public Random
{
public:
    void reseed() override;
    double next() override;

    // Scripts values that make scaledIndex(lower, upper) give these indices.
    void scriptIndices(const QList<int>& indices, int lower, int upper);

    QList<double> script;
    int reseeds = 0;
    int draws = 0;

private:
    std::mt19937_64 fallback{20261222};
};
