/*
 * Checks both halves of ship model 2's sprite size: HalfSprite keeps the exact half, so 33 gives
 * 16.5, while both HalfSpriteWhole forms, one taking a ship and one taking its model, drop the
 * fraction, so 33 gives 16.
 */
#include "core/ShipSprites.h"

#include "core/Game.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace kestrov;

TEST(ShipSprites, TheExactHalfKeepsHalfAPixelTheWholeHalfDropsIt)
{
    auto g = test::MakeGame();
    g->Ships.redim(0);
    g->Ships[0].Model = 2;
    struct Row { std::int32_t size; double exact; std::int32_t whole; };
    const Row rows[] = {{32, 16, 16}, {33, 16.5, 16}, {65, 32.5, 32}};
    for (const Row& r : rows) {
        g->ShipModels[2].SpriteSize = r.size;
        EXPECT_EQ(HalfSprite(*g, g->Ships[0]), r.exact) << r.size;
        EXPECT_EQ(HalfSpriteWhole(*g, g->Ships[0]), r.whole) << r.size;
        EXPECT_EQ(HalfSpriteWhole(g->ShipModels[2]), r.whole) << r.size;
    }
}
