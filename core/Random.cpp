/*
 * SeededRandom runs a 32-bit Mersenne Twister and turns each draw into a float through
 * UnitFromTopBits; ScriptedRandom pops its queued draws in order and counts them.
 */
#include "core/Random.h"

#include <chrono>
#include <stdexcept>

namespace kestrov {

namespace {
std::uint32_t ClockSeed()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the count's high half into its low half, so a change in either part changes the seed.
    return static_cast<std::uint32_t>(now ^ (now >> 32));
}
} // namespace

SeededRandom::SeededRandom() : engine_(ClockSeed()), fixed_(false) {}

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed), fixed_(true) {}

float SeededRandom::Rnd()
{
    return static_cast<float>(UnitFromTopBits(static_cast<std::uint32_t>(engine_())));
}

void SeededRandom::Randomize()
{
    // A fixed seed ignores re-seeding, so a test's sequence survives the game start.
    if (!fixed_)
        engine_.seed(ClockSeed());
}

float ScriptedRandom::Rnd()
{
    if (draws_.empty())
        throw std::logic_error("ScriptedRandom: the script of draws has run out");
    const float r = draws_.front();
    draws_.pop_front();
    ++taken_;
    return r;
}

} // namespace kestrov
