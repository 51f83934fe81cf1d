/*
 * Exercises the cargo market on one game from MarketGame. BuyCargo must move cargo slots, ship
 * mass, cash, planet stock and both cash labels together. It must either buy every unit asked for
 * or leave cash and stock untouched. SellCargoUnit pays the planet's current price, not the price
 * the unit was bought at.
 */
#include "planets/Market.h"

#include "core/CargoHold.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// Grain (commodity 0) at 12.50 with 5 in stock at planet 3; the flown ship
// (ship 0, ten slots) is elsewhere, as a routed ship may be.
std::unique_ptr<Game> MarketGame()
{
    auto g = test::MakeTradeGame();
    test::SetUnitPrice(*g, 0, 3, Currency::fromDouble(12.5));
    PlanetStock(*g, 0, 3) = 5;
    return g;
}

} // namespace

TEST(Market, BuyingMovesHoldCashStockAndLabelsTogether)
{
    auto g = MarketGame();
    const double mass = g->flown().Mass;
    EXPECT_TRUE(BuyCargo(*g, 0, 3, 0, 3, Currency::fromDouble(12.5)));
    EXPECT_EQ(CountCargoItem(*g, 0, 0), 3);
    EXPECT_EQ(g->flown().Cargo[2].PaidPrice, Currency::fromDouble(12.5));
    EXPECT_DOUBLE_EQ(g->flown().Mass, mass + 3 * 2000);
    // 4000 starting cash less 3 x 12.50 = 37.50.
    EXPECT_EQ(g->Cash, Currency::fromDouble(3962.5));
    EXPECT_EQ(PlanetStock(*g, 0, 3), 2);
    // Both screens show the new cash with a dollar sign, a thousands comma and two decimals.
    EXPECT_EQ(g->Cockpit.lblCash, QStringLiteral("$3,962.50"));
    EXPECT_EQ(g->TradeCenter.lblCash, QStringLiteral("$3,962.50"));
}

TEST(Market, AHoldThatRunsFullPaysNothing)
{
    auto g = MarketGame();
    test::Load(*g, 2, 9);
    EXPECT_FALSE(BuyCargo(*g, 0, 2, 0, 3, Currency::fromDouble(12.5)));
    EXPECT_EQ(CountCargoItem(*g, 0, 0), 1); // the unit that fitted stays aboard
    EXPECT_EQ(g->Cash, Currency(4000));
    EXPECT_EQ(PlanetStock(*g, 0, 3), 5);
}

TEST(Market, SellingOneUnitPaysThePlanetsPrice)
{
    auto g = MarketGame();
    test::Load(*g, 2, 1);
    // These units were bought at 1, so the 12.50 paid on sale shows the price comes from planet 3,
    // not from the slot's PaidPrice.
    test::Load(*g, 0, 2, Currency(1));
    const double mass = g->flown().Mass;
    EXPECT_EQ(SellCargoUnit(*g, 0, 0, 3), Currency::fromDouble(12.5));
    EXPECT_EQ(g->flown().Cargo[1].Item, CargoEmpty); // the lowest slot holding it
    EXPECT_EQ(g->flown().Cargo[2].Item, 0);
    EXPECT_DOUBLE_EQ(g->flown().Mass, mass - 2000);
    EXPECT_EQ(g->Cash, Currency::fromDouble(4012.5));
    EXPECT_EQ(PlanetStock(*g, 0, 3), 6);
    EXPECT_EQ(g->Cockpit.lblCash, QStringLiteral("$4,012.50"));
}
