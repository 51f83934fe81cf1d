#include "core/Codes.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

// What each kind of target code answers to.
TEST(TargetCodes, EachCodeAnswersToItsKind)
{
    struct Case {
        std::int32_t code;
        bool planet, pod, enemy, object;
    };
    const Case cases[] = {
        {0, true, false, false, false},                       // the home planet
        {40, true, false, false, false},                      // the last planet
        {PodTargetBase, false, true, false, true},            // the first pod
        {PodTargetBase + 98, false, true, false, true},
        {EnemyTargetBase, false, false, true, true},          // the first enemy slot
        {EnemyTargetBase + 90, false, false, true, true},     // the last one
        {TargetNone, false, false, false, true},              // a free point is followed too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlanetTarget(c.code), c.planet) << c.code;
        EXPECT_EQ(IsPodTarget(c.code), c.pod) << c.code;
        EXPECT_EQ(IsEnemyTarget(c.code), c.enemy) << c.code;
        EXPECT_EQ(IsObjectTarget(c.code), c.object) << c.code;
    }
}

} // namespace
} // namespace kestrov
