#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrov {
namespace {

// A clock that only moves when told to, and a sleep that moves it.
struct FakeTime {
    std::int64_t now = 1'000'000;
    std::vector<std::int64_t> sleeps;

    FramePacer Pacer(std::int64_t period)
    {
        return FramePacer([this] { return now; },
                          [this](std::int64_t ns) {
                              sleeps.push_back(ns);
                              now += ns;
                          },
                          period);
    }
};

constexpr std::int64_t Ms = 1'000'000;

TEST(FramePacer, ShowsAtMostOneFramePerPeriod)
{
    FakeTime t;
    FramePacer pacer = t.Pacer(16 * Ms);
    pacer.waitForRefresh(); // the first frame waits for nothing
    t.now += 1 * Ms;        // a fast tick
    pacer.waitForRefresh();
    t.now += 4 * Ms;
    pacer.waitForRefresh();
    EXPECT_EQ(t.sleeps, (std::vector<std::int64_t>{15 * Ms, 12 * Ms}));
}

TEST(FramePacer, ALateFrameWaitsForNothingAndTheNextCountsFromIt)
{
    FakeTime t;
    FramePacer pacer = t.Pacer(16 * Ms);
    pacer.waitForRefresh();
    t.now += 40 * Ms; // a slow tick (a landing, a modal screen)
    pacer.waitForRefresh();
    EXPECT_TRUE(t.sleeps.empty());
    t.now += 10 * Ms;
    pacer.waitForRefresh();
    EXPECT_EQ(t.sleeps, std::vector<std::int64_t>{6 * Ms});
}

TEST(FramePacer, TheDisplayPeriodIsASaneRefreshRate)
{
    const std::int64_t period = FramePacer::DisplayRefreshPeriod();
    EXPECT_GE(period, 1'000'000'000 / 1000);
    EXPECT_LE(period, 1'000'000'000 / 20);
}

} // namespace
} // namespace kestrov
