#pragma once

#include <cstdint>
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
    // What reseed() reads: the system clock's ticks since the epoch.
    using Clock = std::function<std::uint64_t()>;
    static std::uint64_t systemClock();

    MersenneRandom();
    // A generator with a known start and clock, so that a test can repeat what it draws.
    MersenneRandom(std::uint64_t seed, Clock clock);
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine;
    Clock clock;
};

// floor((upper - lower + 1) * r + lower) in single precision, as the drills scale a draw; a value of r
// close to 1 can round up to upper + 1, which is kept at upper.
int scaledIndex(double r, int lower, int upper);

// Draws an index of lower..upper, re-seeding before each attempt and drawing again over the whole range
// while the drawn entry is not open. Returns -1 when no entry of the range is open.
int drawOpen(Random& random, int lower, int upper, const std::function<bool(int)>& isOpen);
