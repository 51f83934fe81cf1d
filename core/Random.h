#pragma once
// The game's one random generator. Every draw is a single-precision value in
// [0, 1). A game owns one RandomSource; no rule draws from anywhere else.
//  - SeededRandom: the game's generator; seeded from the clock by default,
//    or from a fixed seed (tests) that re-seeding leaves alone.
//  - ScriptedRandom: hands out a fixed list of draws, for tests that pin the
//    order of draws; running out is a test error.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace kestrov {

// The top 24 bits of a 32-bit draw as a value in [0, 1): every such value
// is exact in a float and below 1. The game's generator and the pictures'
// own fixed-seed generator both read their draws this way.
constexpr double UnitFromTopBits(std::uint32_t bits)
{
    return (bits >> 8) * (1.0 / 16777216.0);
}

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // One draw in [0, 1).
    virtual float Rnd() = 0;
    // Re-seed from the clock (the game start and the economy set-up do this).
    virtual void Randomize() = 0;
};

class SeededRandom final : public RandomSource {
public:
    // Seeded from the clock; Randomize() re-seeds from the clock.
    SeededRandom();
    // Fixed seed; Randomize() keeps the sequence deterministic.
    explicit SeededRandom(std::uint32_t seed);

    float Rnd() override;
    void Randomize() override;

private:
    std::mt19937 engine_;
    bool fixed_;
};

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}

    void push(float draw) { draws_.push_back(draw); }
    void push(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }
    std::size_t remaining() const { return draws_.size(); }
    std::size_t drawsTaken() const { return taken_; }

    // Throws std::logic_error when the script has run out.
    float Rnd() override;
    void Randomize() override {}

private:
    std::deque<float> draws_;
    std::size_t taken_ = 0;
};

} // namespace kestrov
