/*
 * Checks the two random sources: equal seeds give equal draws in [0, 1), and a scripted source
 * hands out its queued values in order, counts them, then throws.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kestrov;

TEST(Random, SeededDrawsAreRepeatableAndInTheUnitInterval)
{
    SeededRandom a(7), b(7);
    for (int i = 0; i < 10000; ++i) {
        const float r = a.Rnd();
        EXPECT_EQ(r, b.Rnd());
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
    a.Randomize(); // a fixed seed stays deterministic
    b.Randomize();
    EXPECT_EQ(a.Rnd(), b.Rnd());
}

TEST(Random, ScriptedDrawsComeInOrderAndRunningOutIsAnError)
{
    // Values from the initializer list come before any pushed later.
    ScriptedRandom r{0.25f, 0.5f};
    r.push(0.75f);
    EXPECT_EQ(r.Rnd(), 0.25f);
    EXPECT_EQ(r.Rnd(), 0.5f);
    EXPECT_EQ(r.Rnd(), 0.75f);
    EXPECT_EQ(r.drawsTaken(), 3u);
    EXPECT_THROW(r.Rnd(), std::logic_error);
}
