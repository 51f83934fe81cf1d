/*
 * Checks the statistics sheet and the remaining-spaces line for the flown ship. MakeShipStatsSheet
 * returns a title plus parallel Item and Value rows. The tests cover the rows for a new game's
 * first ship, then the number formats: no leading zero before the decimal point, trailing zeros
 * dropped, and the engine line built from maker, name, thrust in kg and fuel use.
 */
#include "flight/ShipStats.h"

#include "core/GameStart.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

TEST(ShipStats, TheFirstShipOfANewGame)
{
    auto g = test::MakeGame();
    SetUpNewGameWorld(*g);
    const ShipStatsSheet sheet = MakeShipStatsSheet(*g);
    EXPECT_EQ(sheet.Title, g->flown().Name);
    // Row 0 and rows 10 to 15 carry "?" labels; only row 0 has an empty value.
    const struct {
        int row;
        const char* item;
        QString value;
    } rows[] = {
        {0, "?", ""},
        {1, "Ship Type", "Econo Trader 1100"},
        {2, "Weapon:", "Anaconda 30 Plasma Cannon"},
        {3, "Damage:", "120/120"},
        {4, "Cargo Spaces:", "40"},
        {5, "Mass:", "563300"},
        {6, "Engine Type:", "Nexstar Aerospace P8 (8000kg/1.60@WOT)"},
        {7, "Fuel Tank Size:", "500"},
        {8, "Pilot:", "<none>"},
        {9, "Purchase Date:", "2997.1"},
        {10, "?", "?"},
        {15, "?", "?"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(sheet.Item[r.row], r.item) << r.row;
        EXPECT_EQ(sheet.Value[r.row], r.value) << r.row;
    }
    EXPECT_EQ(RemainingSpacesText(*g), "Remaining Spaces: 40");
}

TEST(ShipStats, NumberFormats)
{
    auto g = test::MakeTradeGame();
    Ship& ship = g->flown();
    ship.Model = 0;
    const std::int32_t maxHull = g->ShipModels[0].MaxHull;
    const struct {
        double hull;
        QString damage;
    } hulls[] = {{0.5, ".5"}, {119.99, "119.99"}, {-2.25, "-2.25"}, {0, "0"}};
    for (const auto& h : hulls) {
        ship.Hull = h.hull;
        EXPECT_EQ(MakeShipStatsSheet(*g).Value[3], h.damage + "/" + QString::number(maxHull));
    }
    ship.Mass = 0.5;
    ship.PurchaseDate = 3001.015;
    ship.EngineFuelUse = 125;
    ship.EngineThrust = 12000;
    ship.EngineMaker = "ET Plasma";
    ship.EngineName = "X2";
    const ShipStatsSheet sheet = MakeShipStatsSheet(*g);
    EXPECT_EQ(sheet.Value[5], "0.5");
    EXPECT_EQ(sheet.Value[9], "3001.015");
    // Fuel use is shown as a thousandth to two places: 125 gives .13, and the new game's 1600
    // gives 1.60.
    EXPECT_EQ(sheet.Value[6], "ET Plasma X2 (12000kg/.13@WOT)");
    // The trade game's flown ship has 10 cargo spaces, against the 40 of a new game.
    EXPECT_EQ(sheet.Value[4], "10");
}

TEST(ShipStats, ThePilotsRealName)
{
    auto g = test::MakeTradeGame();
    g->Pilots.redim(1);
    g->Pilots[1].RealName = "Tamsin Vey";
    g->flown().Pilot = 1;
    EXPECT_EQ(MakeShipStatsSheet(*g).Value[8], "Tamsin Vey");
}

TEST(ShipStats, RemainingSpacesCountsTheEmptySlots)
{
    auto g = test::MakeTradeGame();
    // Seven units of commodity 3 fill seven of the ten slots.
    test::Load(*g, 3, 7);
    EXPECT_EQ(RemainingSpacesText(*g), "Remaining Spaces: 3");
}
