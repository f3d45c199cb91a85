#include "random.h"

#include <chrono>
#include <cmath>

MersenneRandom::MersenneRandom()
{
    std::random_device device;
    std::seed_seq seed{device(), device(),
                       static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
    engine.seed(seed);
}

void MersenneRandom::reseed()
{
    const auto clock = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(engine()), static_cast<std::uint32_t>(engine() >> 32),
                       static_cast<std::uint32_t>(clock), static_cast<std::uint32_t>(clock >> 32)};
    engine.seed(seed);
}

double MersenneRandom::next()
{
    return std::generate_canonical<double, 64>(engine);
}

int scaledIndex(double r, int lower, int upper)
{
    const float scaled = static_cast<float>(upper - lower + 1) * static_cast<float>(r) + static_cast<float>(lower);
    const int index = static_cast<int>(std::floor(scaled));
    return index > upper ? upper : (index < lower ? lower : index);
}

int drawOpen(Random& random, int lower, int upper, const std::function<bool(int)>& isOpen)
{
    bool any = false;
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
