/*
 * Checks the hold queries CountEmptyCargoSlots, CountCargoItem and GetCargoPurchasePrice, whose
 * last flag picks the average price over the total. They are tried on an empty hold, on a ship
 * with no slots at all, and on holds where one commodity lies between free slots and other goods.
 */
#include "core/CargoHold.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::Money;

TEST(CargoQueries, EmptyHoldHasEverySlotFreeAndNoPrice)
{
    auto g = test::MakeTradeGame();
    EXPECT_EQ(CountEmptyCargoSlots(*g, 0), 10);
    for (std::int32_t c = 0; c < CommodityCount; ++c) {
        EXPECT_EQ(CountCargoItem(*g, c, 0), 0);
        EXPECT_EQ(GetCargoPurchasePrice(*g, c, 0, false), Currency());
        EXPECT_EQ(GetCargoPurchasePrice(*g, c, 0, true), Currency());
    }
}

TEST(CargoQueries, AShipWithoutSlotsHasNothing)
{
    auto g = test::MakeTradeGame();
    // An upper bound of -1 together with redim(-1) leaves no slots, and every query answers zero.
    g->flown().CargoUB = -1;
    g->flown().Cargo.redim(-1);
    EXPECT_EQ(CountEmptyCargoSlots(*g, 0), 0);
    EXPECT_EQ(CountCargoItem(*g, 0, 0), 0);
    EXPECT_EQ(GetCargoPurchasePrice(*g, 0, 0, true), Currency());
}

TEST(CargoQueries, TotalAndAverageOfThePricesPaid)
{
    struct Case {
        std::vector<double> paid;
        double total;
        double average;
    };
    // In the last case the sum 21e14 is clamped to 9e14. Had the average been taken from the
    // clamped total it would be 3e14, not 7e14.
    const Case cases[] = {
        {{10.00, 10.00, 13.00}, 33.00, 11.00},
        {{10.00, 10.00, 10.01}, 30.01, 10.0033}, // rounded to four decimals
        {{12.00, 0.00}, 12.00, 6.00},            // a unit picked up for nothing lowers the average
        // Prices near money's end: the total stops there, the average is exact.
        {{8e14, 6e14, 7e14}, 9e14, 7e14},
    };
    for (const Case& c : cases) {
        auto g = test::MakeTradeGame();
        // Scattered between free slots and other goods.
        std::int32_t slot = 0;
        for (double p : c.paid) {
            // Item 4 goes in slots 0, 3 and 6 and item 2 right after each one, so there are 10 -
            // 2n free slots. The price 99 of item 2 must stay out of item 4's sums.
            g->flown().Cargo[slot] = CargoSlot{4, Money(p)};
            g->flown().Cargo[slot + 1] = CargoSlot{2, Money(99)};
            slot += 3;
        }
        EXPECT_EQ(CountCargoItem(*g, 4, 0), static_cast<int>(c.paid.size()));
        EXPECT_EQ(CountEmptyCargoSlots(*g, 0), 10 - 2 * static_cast<int>(c.paid.size()));
        EXPECT_EQ(GetCargoPurchasePrice(*g, 4, 0, false), Money(c.total));
        EXPECT_EQ(GetCargoPurchasePrice(*g, 4, 0, true), Money(c.average));
    }
}
