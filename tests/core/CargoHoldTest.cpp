/*
 * Checks AddCargo and UnloadCargo on the trading fixture's flown ship. Loading fills the lowest
 * free slots and adds a price and mass per unit. A full hold keeps what fitted and queues its one
 * message only when messages are asked for. Unloading empties the lowest slot of the commodity.
 */
#include "core/CargoHold.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// Lists the item code of each slot in order, so a whole hold compares in one expectation and free
// slots read as E.
std::vector<std::int32_t> Items(const Ship& s)
{
    std::vector<std::int32_t> items;
    for (const CargoSlot& slot : s.Cargo)
        items.push_back(slot.Item);
    return items;
}

constexpr std::int32_t E = CargoEmpty;

} // namespace

TEST(CargoHold, LoadsTheLowestFreeSlotsWithPriceAndMass)
{
    auto g = test::MakeTradeGame();
    test::Load(*g, 3, 4);
    g->flown().Cargo[1].Item = E;
    const double mass = g->flown().Mass;
    // Slot 1, freed above, takes the first unit and slot 4, the first after the four loaded units,
    // takes the second; the mass grows by 2 x 2000.
    EXPECT_EQ(AddCargo(*g, 0, 2, true, 0, Currency(7)), CargoLoaded);
    EXPECT_EQ(Items(g->flown()), (std::vector<std::int32_t>{3, 0, 3, 3, 0, E, E, E, E, E}));
    EXPECT_EQ(g->flown().Cargo[4].PaidPrice, Currency(7));
    EXPECT_DOUBLE_EQ(g->flown().Mass, mass + 2 * 2000);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("2 Grain secured in cargo bay."));
}

TEST(CargoHold, AFullHoldKeepsWhatWasLoadedAndSaysSo)
{
    auto g = test::MakeTradeGame();
    test::Load(*g, 3, 9); // slot 9, the last, is free
    // Only slot 9 is free, so the first of the three units goes there and the call returns
    // CargoHoldFull.
    EXPECT_EQ(AddCargo(*g, 5, 3, true, 0, Currency()), CargoHoldFull);
    EXPECT_EQ(g->flown().Cargo[9].Item, 5);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("cargo hold full -- unable to load cargo!"));
    EXPECT_TRUE(g->MessageQueue[1].isEmpty());

    auto quiet = test::MakeTradeGame();
    test::Load(*quiet, 3, 9);
    // With the message flag false nothing is queued, not even when the hold is full.
    EXPECT_EQ(AddCargo(*quiet, 5, 1, false, 0, Currency()), CargoLoaded); // the last slot takes it
    EXPECT_EQ(AddCargo(*quiet, 5, 1, false, 0, Currency()), CargoHoldFull);
    EXPECT_EQ(AddCargo(*quiet, 5, 0, false, 0, Currency()), CargoNothingLoaded);
    EXPECT_TRUE(quiet->MessageQueue[0].isEmpty());
}

TEST(CargoHold, UnloadTakesTheLowestSlotOfTheCommodity)
{
    auto g = test::MakeTradeGame();
    test::Load(*g, 1, 1);
    test::Load(*g, 4, 2, Currency(10));
    g->flown().Cargo[2].PaidPrice = Currency(20);
    const double mass = g->flown().Mass;
    // Of the two item-4 slots, 1 and 2, slot 1 is cleared, and the mass drops by one unit's 14000.
    UnloadCargo(*g, 4, 0);
    EXPECT_EQ(Items(g->flown()), (std::vector<std::int32_t>{1, E, 4, E, E, E, E, E, E, E}));
    EXPECT_DOUBLE_EQ(g->flown().Mass, mass - 14000);
    UnloadCargo(*g, 7, 0); // not aboard: nothing
    EXPECT_DOUBLE_EQ(g->flown().Mass, mass - 14000);
    EXPECT_EQ(g->Cash, Currency(4000));
    // The next unit goes into the emptied slot.
    AddCargo(*g, 0, 1, false, 0, Currency());
    EXPECT_EQ(g->flown().Cargo[1].Item, 0);
}
