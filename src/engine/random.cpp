/*
 * Turns chance into an index: drawOpen() loops over reseed(), next() and scaledIndex() until
 * isOpen accepts the result. It uses only the Random interface, so a generator with a fixed seed
 * and clock gives repeatable draws.
 */
#include "engine/random.h"

#include <chrono>
#include <cmath>

std::uint64_t MersenneRandom::systemClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

MersenneRandom::MersenneRandom() : clock(systemClock)
{
    std::random_device device;
    std::seed_seq seed{device(), device(),
                       static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
    engine.seed(seed);
}

MersenneRandom::MersenneRandom(std::uint64_t seed, Clock clock) : engine(seed), clock(std::move(clock)) {}

void MersenneRandom::reseed()
{
    const std::uint64_t now = clock();
    // Two draws from the old state go into the new seed, so the state moves on even when the clock
    // reads the same twice.
    std::seed_seq seed{static_cast<std::uint32_t>(engine()), static_cast<std::uint32_t>(engine() >> 32),
                       static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    engine.seed(seed);
}

double MersenneRandom::next()
{
    return std::generate_canonical<double, 64>(engine);
}

int scaledIndex(double r, int lower, int upper)
{
    // For 0..32, r = 0.5 gives 16.5 and so 16; r = 0.99999999 becomes 1.0f and gives 33, cut to
    // 32.
    const float scaled = static_cast<float>(upper - lower + 1) * static_cast<float>(r) + static_cast<float>(lower);
    const int index = static_cast<int>(std::floor(scaled));
    return index > upper ? upper : (index < lower ? lower : index);
}

int drawOpen(Random& random, int lower, int upper, const std::function<bool(int)>& isOpen)
{
    bool any = false;
    // Without an open entry the loop below would never end; an empty range (lower > upper) also
    // leaves any false.
    for (int i = lower; i <= upper && !any; ++i)
        any = isOpen(i);
    if (!any)
        return -1;
    for (;;) {
        random.reseed();
        const int index = scaledIndex(random.next(), lower, upper);
        if (isOpen(index))
            return index;
    }
}
