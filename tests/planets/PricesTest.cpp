/*
 * Checks the price arithmetic. A commodity's price at a planet is its base price, Price[0], times
 * the factor at Price[planet + 3], rounded to four decimals. A catalogue price multiplies an
 * item's price factor by that already rounded Gold Ore price.
 */
#include "planets/Prices.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

TEST(Prices, CommodityPriceIsBaseTimesPlanetFactorRounded)
{
    auto g = test::MakeWorldGame();
    Commodity& grain = g->Commodities[0];
    grain.Price[0] = Currency::fromDouble(150.1234);
    grain.Price[7 + 3] = Currency::fromDouble(1.0306);
    EXPECT_EQ(CommodityPrice(*g, 0, 7), Currency::fromDouble(154.7172)); // 154.71717604
    grain.Price[0] = Currency(10);
    grain.Price[0 + 3] = Currency::fromDouble(1.6);
    EXPECT_EQ(CommodityPrice(*g, 0, 0), Currency(16));
    // Stock uses the same offset of 3, so planet 40 is Stock[43].
    PlanetStock(*g, 0, 40) = 17;
    EXPECT_EQ(g->Commodities[0].Stock[43], 17);
}

TEST(Prices, CataloguePriceTakesTheGoldOreProductFirst)
{
    auto g = test::MakeWorldGame();
    Commodity& gold = g->Commodities[CommodityGoldOre];
    gold.Price[0] = Currency::fromDouble(150.1234);
    gold.Price[5 + 3] = Currency::fromDouble(1.0306);
    EXPECT_EQ(GoldOrePrice(*g, 5), Currency::fromDouble(154.7172));
    // Factor first would give 70138.4481 and 8509.4447.
    EXPECT_EQ(CataloguePrice(*g, g->ShipModels[0], 5), Currency::fromDouble(70138.4588));
    Engine engine;
    engine.PriceFactor = 55;
    // 154.7172 x 55 = 8509.4460; weapons are priced the same way.
    EXPECT_EQ(CataloguePrice(*g, engine, 5), Currency::fromDouble(8509.4460));
    Weapon weapon;
    weapon.PriceFactor = 55;
    EXPECT_EQ(CataloguePrice(*g, weapon, 5), Currency::fromDouble(8509.4460));
}

TEST(Prices, ShipyardPricesFollowTheGoldOreMarket)
{
    auto g = test::MakeWorldGame();
    Commodity& gold = g->Commodities[CommodityGoldOre];
    gold.Price[3] = Currency(1);
    gold.Price[4] = Currency(2);
    gold.Price[0] = Currency(100);
    // Base 100 times the planet-0 factor 1 times 3 is 300. Planet 1's factor of 2 gives 600, and
    // raising the base to 150 raises the price to 450.
    EXPECT_EQ(CataloguePrice(*g, Currency(3), 0), Currency(300));
    EXPECT_EQ(CataloguePrice(*g, Currency(3), 1), Currency(600));
    gold.Price[0] = Currency(150);
    EXPECT_EQ(CataloguePrice(*g, Currency(3), 0), Currency(450));
}
