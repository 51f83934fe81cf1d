/*
 * Tests the commodity table that a world starts with, the per-planet price factors that
 * AddCommodity draws, and how planet stocks are seeded and restocked. Price holds the base price
 * at 0, the highest at 1, the lowest at 2, and one factor per planet from index 3; Stock is
 * indexed from PriceFactorOffset. Scripted draws pin each random step: a draw of 0 gives the low
 * end of a range and MaxDraw the high end. Each scripted test checks that the script is used up,
 * so no draw is skipped or added.
 */
#include "planets/Commodities.h"
#include "planets/Prices.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::DrawFor;
using test::MaxDraw;

namespace {

void SetAllKinds(Game& g, std::int32_t kind)
{
    for (Planet& p : g.Planets)
        p.Kind = kind;
}

void SetAllStock(Game& g, std::int32_t units)
{
    for (Commodity& c : g.Commodities)
        for (std::int32_t p = 0; p < PlanetCount; ++p)
            c.Stock[p + PriceFactorOffset] = units;
}

} // namespace

TEST(Commodities, TableRowsInIndexOrder)
{
    struct Row { const char* name; const char* category; int base; int producer; int mass; };
    const Row rows[CommodityCount] = {
        {"Grain", "food", 10, 2, 2000},          {"Cigarettes", "luxury", 150, 2, 2000},
        {"Beer", "food", 150, 2, 8000},          {"Tofu", "food", 15, 2, 3000},
        {"Iron Ore", "ore", 20, 3, 14000},       {"Zonium Ore", "ore", 100, 3, 14000},
        {"Gold Ore", "ore", 150, 3, 14000},      {"Carrillum Ore", "ore", 300, 3, 14000},
        {"Medical Supplies", "medical", 100, 1, 14000},
        {"SGM-1Z Guided Missle", "weapon", 3000, 1, 20000},
        {"Xokarti Plant", "food", 120, 2, 3000}, {"Merzai Fruit", "food", 110, 2, 3000},
        {"Refined Plasma", "fuel", 100, 1, 9000}, {"Lemons", "food", 100, 2, 3000},
        {"Oranges", "food", 140, 2, 3000},
    };
    auto g = test::MakeWorldGame();
    for (int i = 0; i < CommodityCount; ++i) {
        const Commodity& c = g->Commodities[i];
        EXPECT_EQ(c.Name, rows[i].name);
        EXPECT_EQ(c.Category, rows[i].category) << i;
        // Price[0] and Price[2] both start at the base price, while Price[1] starts at zero.
        EXPECT_EQ(c.Price[0], Currency(rows[i].base)) << i;
        EXPECT_EQ(c.Price[1], Currency()) << i;
        EXPECT_EQ(c.Price[2], Currency(rows[i].base)) << i;
        EXPECT_EQ(c.ProducerKind, rows[i].producer) << i;
        EXPECT_EQ(c.UnitMass, rows[i].mass) << i;
        // Icons are numbered from 1, one above the commodity's index.
        EXPECT_EQ(c.Icon, i + 1);
        EXPECT_EQ(c.Price[44], Currency());
        EXPECT_EQ(c.Price[45], Currency());
    }
}

TEST(Commodities, FactorBandsByBasePriceAndProducer)
{
    // Every planet Farming; the good is produced by Farming (producer) or
    // Mining (every planet a non-producer). Planet 0 draws 0, planet 1 the
    // largest draw; the band's ends come out.
    struct Case { int base4; int producerKind; const char* low; const char* high; };
    const Case cases[] = {
        {100000, ColonyFarming, "1.01", "1.6"},        // 10: below 60
        {599999, ColonyFarming, "1.01", "1.6"},        // 59.9999
        {100000, ColonyMining, "1.25", "2.725"},
        {600000, ColonyFarming, "1.01", "1.2"},        // 60: the middle band
        {10000000, ColonyFarming, "1.01", "1.2"},      // 1000 still the middle band
        {600000, ColonyMining, "1.1429", "1.5571"},
        {10000001, ColonyFarming, "1.01", "1.1"},      // 1000.0001: above 1000
        {30000000, ColonyMining, "1.0306", "1.1224"},
    };
    for (const Case& c : cases) {
        // Planet 0 draws 0 and planet 1 draws MaxDraw, so Price[3] and Price[4] are the two ends
        // of the band. The other planets draw 0.5 only to use up the script.
        auto g = test::MakeScriptedGame({0.0f, MaxDraw});
        for (int p = 2; p < PlanetCount; ++p)
            test::Script(*g).push(0.5f);
        SetAllKinds(*g, ColonyFarming);
        // base4 is the raw currency value in ten-thousandths: 100000 is 10, and 10000001 is
        // 1000.0001.
        AddCommodity(*g, 3, "Test", c.producerKind, Currency::fromRaw(c.base4), "food", 4, 1000);
        EXPECT_EQ(test::Script(*g).remaining(), 0u);
        const Commodity& com = g->Commodities[3];
        // The expected ends also go through Currency::fromDouble, so both sides are rounded to the
        // currency's precision.
        EXPECT_EQ(com.Price[3], Currency::fromDouble(QString(c.low).toDouble())) << c.base4;
        EXPECT_EQ(com.Price[4], Currency::fromDouble(QString(c.high).toDouble())) << c.base4;
        EXPECT_EQ(com.Price[0], Currency::fromRaw(c.base4));
        EXPECT_EQ(com.Price[2], Currency::fromRaw(c.base4));
    }
}

TEST(Commodities, SeededFactorsStayInTheirBands)
{
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        auto g = test::MakeWorldGame(seed);
        for (int p = 0; p < PlanetCount; ++p) {
            const bool farm = g->Planets[p].Kind == ColonyFarming;
            const bool industrial = g->Planets[p].Kind == ColonyIndustrial;
            // Grain, with base 10 and made on farming planets, falls in the band below 60. The
            // missile, with base 3000 and made on industrial planets, falls in the band above
            // 1000.
            const Currency grain = g->Commodities[0].Price[p + 3];
            const Currency missile = g->Commodities[CommodityMissile].Price[p + 3];
            EXPECT_GE(grain, Currency::fromDouble(farm ? 1.01 : 1.25));
            EXPECT_LE(grain, Currency::fromDouble(farm ? 1.60 : 2.725));
            EXPECT_GE(missile, Currency::fromDouble(industrial ? 1.01 : 1.0306));
            EXPECT_LE(missile, Currency::fromDouble(industrial ? 1.10 : 1.1224));
            for (const Commodity& c : g->Commodities)
                EXPECT_GT(c.Price[p + 3], Currency(1));
        }
    }
}

TEST(Commodities, OpeningStockRollsOnlyBelowFiftyAndOnlyIndustrialNonProducersGetExtra)
{
    auto g = test::MakeScriptedGame();
    SetAllKinds(*g, ColonyFarming);
    g->Planets[1].Kind = ColonyIndustrial;
    g->Planets[2].Kind = ColonyMining;
    g->Planets[3].Kind = ColonyIndustrial;
    for (int i = 0; i < CommodityCount; ++i)
        g->Commodities[i].ProducerKind = i == 0 ? ColonyFarming : ColonyMining;
    // A stock at 50 draws nothing, so only the four grain stocks set below use the script.
    SetAllStock(*g, 50);
    // Grain (Farming goods): planet 0 producer at 49, planets 1..3 empty.
    PlanetStock(*g, 0, 0) = 49;
    PlanetStock(*g, 0, 1) = 0;
    PlanetStock(*g, 0, 2) = 0;
    PlanetStock(*g, 0, 3) = 0;
    test::Script(*g).push({MaxDraw,                      // producer: + 36
                           DrawFor(4, 15), MaxDraw,      // Industrial rolls 4: + 26
                           DrawFor(4, 15),               // Mining rolls 4: nothing
                           DrawFor(5, 15)});             // Industrial rolls 5: nothing
    SeedPlanetStock(*g);
    EXPECT_EQ(test::Script(*g).remaining(), 0u);
    // 49 + 36 = 85: a producer at 49 still rolls, because only stocks below 50 do.
    EXPECT_EQ(PlanetStock(*g, 0, 0), 85);
    // The industrial roll of 4 passes and MaxDraw adds 26 to the empty stock; the same roll on
    // mining planet 2 adds nothing.
    EXPECT_EQ(PlanetStock(*g, 0, 1), 26);
    EXPECT_EQ(PlanetStock(*g, 0, 2), 0);
    EXPECT_EQ(PlanetStock(*g, 0, 3), 0);
}

TEST(Commodities, RestockStopsAtTwoHundredAndMayEndADayAt208)
{
    auto g = test::MakeScriptedGame();
    SetAllKinds(*g, ColonyFarming);
    g->Planets[1].Kind = ColonyIndustrial;
    g->Planets[2].Kind = ColonyMining;
    for (int i = 0; i < CommodityCount; ++i)
        g->Commodities[i].ProducerKind = ColonyFarming;
    SetAllStock(*g, 200); // a stock of 200 draws nothing
    PlanetStock(*g, 5, 0) = 199;
    PlanetStock(*g, 5, 1) = 10;
    PlanetStock(*g, 5, 2) = 0;
    PlanetStock(*g, 5, 3) = 0;
    test::Script(*g).push({MaxDraw,                  // producer at 199: + 9
                           DrawFor(4, 15), 0.0f,     // Industrial rolls 4: + 1
                           DrawFor(4, 15),           // Mining rolls 4: nothing
                           0.0f});                   // producer at 0: + 1
    RestockPlanets(*g);
    EXPECT_EQ(test::Script(*g).remaining(), 0u);
    // 199 + 9 = 208: a stock below 200 restocks once more and can pass 200 by up to 8.
    EXPECT_EQ(PlanetStock(*g, 5, 0), 208);
    // 10 + 1 = 11: the industrial roll of 4 passes, and the extra draw of 0 adds 1.
    EXPECT_EQ(PlanetStock(*g, 5, 1), 11);
    EXPECT_EQ(PlanetStock(*g, 5, 2), 0);
    // Producer planet 3 at 0 gets 1 from a draw of 0, the least that a producer gains in a day.
    EXPECT_EQ(PlanetStock(*g, 5, 3), 1);
    EXPECT_EQ(PlanetStock(*g, 6, 0), 200);
}

TEST(Commodities, ColoniesHoldOnlyWhatTheyProduceAndStocksStayBounded)
{
    for (std::uint32_t seed : {7u, 8u, 9u}) {
        auto g = test::MakeWorldGame(seed);
        for (int i = 0; i < CommodityCount; ++i)
            for (int p = 0; p < PlanetCount; ++p) {
                // After set-up, producers hold 1 to 36, industrial non-producers up to 26, and
                // every other planet none.
                const int stock = PlanetStock(*g, i, p);
                if (g->Planets[p].Kind == g->Commodities[i].ProducerKind) {
                    EXPECT_GE(stock, 1);
                    EXPECT_LE(stock, 36);
                } else if (g->Planets[p].Kind == ColonyIndustrial) {
                    EXPECT_LE(stock, 26);
                } else {
                    EXPECT_EQ(stock, 0);
                }
            }
        for (int day = 0; day < 200; ++day)
            RestockPlanets(*g);
        for (int i = 0; i < CommodityCount; ++i)
            for (int p = 0; p < PlanetCount; ++p) {
                const int stock = PlanetStock(*g, i, p);
                EXPECT_LE(stock, 208);
                const std::int32_t kind = g->Planets[p].Kind;
                if (kind == g->Commodities[i].ProducerKind) {
                    // A producer starts at 1 or more and gains at least 1 on each day below 200,
                    // so 200 days are enough to reach 200.
                    EXPECT_GE(stock, 200); // at least one unit a day
                } else if (kind != ColonyIndustrial) {
                    EXPECT_EQ(stock, 0);
                }
            }
    }
}
