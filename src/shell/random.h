#pragma once

#include <functional>
#include <random>

// The drills' source of chance: a uniform value in [0, 1), re-seeded from the clock before every attempt.
class Random
{
public:
    virtual ~Random() = default;
    // Mixes the clock into the generator's state; the sequence goes on, it never restarts.
    virtual void reseed() = 0;
    virtual double next() = 0;
};

// The real one: a 64-bit Mersenne Twister seeded once from the clock and the system's entropy.
class MersenneRandom final : public Random
{
public:
    MersenneRandom();
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine;
};

// floor((upper - lower + 1) * r + lower) in single precision, as the drills scale a draw; a value of r
// close to 1 can round up to upper + 1, which is kept at upper.
int scaledIndex(double r, int lower, int upper);

// Draws an index of lower..upper, re-seeding before each attempt and drawing again over the whole range
// while the drawn entry is not open. Returns -1 when no entry of the range is open.
int drawOpen(Random& random, int lower, int upper, const std::function<bool(int)>& isOpen);
