/*
 * Tests EconomyTick, one day of the economy, and InitEconomy, with the draws scripted for each
 * commodity. The fixture fills every stock and prices every commodity at 150. The tick's draws
 * then come in this order: the lending-rate draws on a day the rate moves, then for each of the 15
 * commodities an event roll, that event's own draws if it hits, and a drift divisor. The tests
 * check inflation, prices, the lending rate and its label, the news log and the game date after
 * one tick.
 */
#include "core/Game.h"
#include "core/Numbers.h"
#include "planets/Economy.h"
#include "support/TestWorld.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kestrov;

namespace {

constexpr float EventRoll = test::DrawFor(2, 20, 1);   // Int(r x 20) + 1 = 2
constexpr float NewsRoll = test::DrawFor(2, 53, 1);    // Int(r x 53) + 1 = 2
// A draw of 0 misses the event and news rolls and picks the lowest drift divisor.
constexpr float Miss = 0.0f;

// A day of the economy with scripted draws. Every planet's stock is full,
// so the restocking draws nothing; every commodity costs 150.
class EconomyDay : public testing::Test {
protected:
    void SetUp() override
    {
        g = test::MakeScriptedGame();
        for (std::int32_t i = 0; i < CommodityCount; ++i) {
            Commodity& c = g->Commodities[i];
            c.Name = QStringLiteral("Item %1").arg(i);
            c.Price[0] = Currency(150);
            c.Price[2] = Currency(150);
            for (std::int32_t p = 0; p < PlanetCount; ++p)
                c.Stock[p + PriceFactorOffset] = 500;
        }
        g->Commodities[2].Name = QStringLiteral("Beer");
        g->GameDate = 3000.0;
        g->Inflation = 13;
        g->LendingRate = 13;
        g->RateDayCounter = 0;
        g->LastMarketEventItem = 0;
        // With the log emptied, the first news line lands at index 1, which is why the tests check
        // NewsLogUB() == 1.
        g->NewsLog.redim(0);
    }
    ScriptedRandom& script() { return test::Script(*g); }
    // No event and the lowest drift divisor for commodities from..to.
    void Quiet(int from, int to)
    {
        for (int i = from; i <= to; ++i)
            script().push({Miss, Miss});
    }
    void Day()
    {
        EconomyTick(*g);
        // Every pushed draw must have been read, so a tick that draws a different number of times
        // fails here.
        EXPECT_EQ(script().remaining(), 0u) << "draws left over";
    }

    std::unique_ptr<Game> g;
};

} // namespace

struct DriftCase {
    double lendingRate;
    float drift;          // the divisor's draw
    double inflationStep;
    double price;         // Price(0) after one day, from 150
};

class EconomyDrift : public EconomyDay, public testing::WithParamInterface<DriftCase> {};

TEST_P(EconomyDrift, InflationAndPricesFollowTheLendingRate)
{
    const DriftCase& c = GetParam();
    g->LendingRate = c.lendingRate;
    // Commodity 0 gets no event and this case's divisor; the other commodities stay quiet.
    script().push({Miss, c.drift});
    Quiet(1, 14);
    Day();
    // Worked through: rate 15 gives 0.01 - 15 / 30000 = 0.0095, and rate 16 gives -(0.00032 +
    // 0.01) = -0.01032.
    EXPECT_NEAR(g->Inflation - 13, c.inflationStep, 1e-12);
    EXPECT_EQ(g->Commodities[0].Price[0], Currency::fromDouble(c.price));
}

INSTANTIATE_TEST_SUITE_P(Rates, EconomyDrift, testing::Values(
    // rate 15 or less: inflation + (0.01 - rate / 30000), prices up by 1/3679 .. 1/3697
    DriftCase{15, Miss, 0.0095, 150 + 150.0 / 3679},
    DriftCase{11, test::MaxDraw, 0.01 - 11.0 / 30000, 150 + 150.0 / 3697},
    // above 15: inflation - (rate / 50000 + 0.01), prices down by 1/3979 .. 1/3997
    DriftCase{16, Miss, -(16.0 / 50000 + 0.01), 150 - 150.0 / 3979},
    DriftCase{29, test::MaxDraw, -(29.0 / 50000 + 0.01), 150 - 150.0 / 3997}));

TEST_F(EconomyDay, HighestAndLowestPricesAreKept)
{
    g->Commodities[0].Price[1] = Currency(0); // as after a game start
    Quiet(0, 14);
    Day();
    const Commodity& c = g->Commodities[0];
    EXPECT_EQ(c.Price[1], c.Price[0]); // the first day sets the highest price
    EXPECT_EQ(c.Price[2], Currency(150)); // prices went up: the lowest stays
    EXPECT_GT(c.Price[0], Currency(150));
}

// Centuries of inflation end at money's end: the base price (and with it
// the highest one) stays there, never wrapping round below zero.
TEST_F(EconomyDay, InflationStopsAtTheEndOfMoney)
{
    Commodity& c = g->Commodities[2];
    c.Price[0] = Currency::Max() - Currency(1);
    c.Price[1] = Currency(0);
    // Commodities 0 and 1 stay quiet, while commodity 2, the Beer, gets a shortage.
    Quiet(0, 1);
    script().push({EventRoll, NewsRoll, Miss /* a shortage of a tenth */, Miss});
    Quiet(3, 14);
    Day();
    // Max - 1 plus a tenth would pass Max, so the price is held at Max; the highest price, zero
    // before the tick, follows it.
    EXPECT_EQ(c.Price[0], Currency::Max());
    EXPECT_EQ(c.Price[1], Currency::Max());
    Quiet(0, 14);
    Day();
    // With the rate at 13 prices drift up, but the price still stays at Max.
    EXPECT_EQ(c.Price[0], Currency::Max());
}

TEST_F(EconomyDay, ShortageRaisesThePriceAndMakesNews)
{
    Quiet(0, 1);
    // EventRoll hits, NewsRoll picks a shortage, and an amount draw of 0 gives a tenth of the
    // price.
    script().push({EventRoll, NewsRoll, Miss /* amount 150 / 10 */, Miss});
    Quiet(3, 14);
    Day();
    ASSERT_EQ(g->NewsLogUB(), 1);
    EXPECT_EQ(g->NewsLog[1], "[3000.000] Beer Shortage! Prices are up by 15.00");
    EXPECT_EQ(g->MessageQueue[0], g->NewsLog[1]);
    EXPECT_EQ(g->LastMarketEventItem, 2);
    // 165 + 165 / 3679: the shortage is applied before the day's drift, so the drift works on the
    // raised price.
    EXPECT_EQ(g->Commodities[2].Price[0], Currency::fromDouble(165 + 165.0 / 3679));
}

TEST_F(EconomyDay, SurplusLowersThePriceAndMakesNews)
{
    Quiet(0, 1);
    // After the hit, a miss on the first news roll and a hit on the second give a surplus. MaxDraw
    // gives the amount 150 / 28 = 5.357..., shown as 5.36.
    script().push({EventRoll, Miss, NewsRoll, test::MaxDraw /* amount 150 / 28 */, Miss});
    Quiet(3, 14);
    Day();
    ASSERT_EQ(g->NewsLogUB(), 1);
    EXPECT_EQ(g->NewsLog[1], "[3000.000] Beer surplus! Prices are down by 5.36");
    EXPECT_EQ(g->LastMarketEventItem, 2);
    const double x = 150 - 150.0 / 28;
    EXPECT_EQ(g->Commodities[2].Price[0], Currency::fromDouble(x + x / 3679));
}

TEST_F(EconomyDay, TheLastEventsCommodityGetsNoSecondOne)
{
    g->LastMarketEventItem = 2;
    Quiet(0, 1);
    // Both rolls hit and are drawn, neither counts: no amount is drawn.
    script().push({EventRoll, NewsRoll, NewsRoll, Miss});
    Quiet(3, 14);
    Day();
    EXPECT_EQ(g->NewsLogUB(), 0);
    // Only the drift moves the price.
    EXPECT_EQ(g->Commodities[2].Price[0], Currency::fromDouble(150 + 150.0 / 3679));
}

struct RateCase {
    double inflation;
    double rateBefore;
    std::vector<float> draws;
    double rateAfter;
    const char* news; // "" for none
};

class LendingRateStep : public EconomyDay, public testing::WithParamInterface<RateCase> {};

TEST_P(LendingRateStep, MovesEvery240Days)
{
    const RateCase& c = GetParam();
    g->Inflation = c.inflation;
    g->LendingRate = c.rateBefore;
    // One day short of the step, so this tick makes the step and resets the counter to 0.
    g->RateDayCounter = LendingRateStepDays - 1;
    // The rate draws are pushed before the commodities' draws, so the tick reads them first.
    for (float d : c.draws)
        script().push(d);
    Quiet(0, 14);
    Day();
    EXPECT_EQ(g->LendingRate, c.rateAfter);
    EXPECT_EQ(g->RateDayCounter, 0);
    // The label is the new rate formatted as ##.00 with a percent sign after it.
    EXPECT_EQ(g->PriceIndex.lblLendRate, Format(c.rateAfter, "##.00") + "%");
    if (*c.news) {
        ASSERT_EQ(g->NewsLogUB(), 1);
        EXPECT_EQ(g->NewsLog[1], QStringLiteral("[3000.000] ") + c.news);
    } else {
        EXPECT_EQ(g->NewsLogUB(), 0);
    }
}

const char* const Raise = "Galatic Federal Reserve raises Lending rate, stating that inflation is very high.";
const char* const Lower = "Galatic Federal Reserve lowers Lending rate to stimulate the economy.";

INSTANTIATE_TEST_SUITE_P(Rates, LendingRateStep, testing::Values(
    RateCase{16, 20, {test::MaxDraw}, 23, Raise},
    RateCase{16, 29, {}, 29, ""},               // never raised from 29
    RateCase{14, 20, {Miss}, 19, Lower},
    RateCase{14, 17, {}, 17, ""},               // cut only above 17
    RateCase{10, 20, {Miss, test::MaxDraw}, 16, Lower}, // both cuts in one step
    RateCase{10, 12, {Miss}, 11, Lower},
    RateCase{15, 20, {}, 20, ""}));             // inflation 15: no rule applies

TEST_F(EconomyDay, NoRateStepBeforeThe240thDay)
{
    g->Inflation = 16;
    // Two days short of the step, so the tick only counts.
    g->RateDayCounter = LendingRateStepDays - 2;
    g->PriceIndex.lblLendRate = "unchanged";
    Quiet(0, 14);
    Day();
    EXPECT_EQ(g->RateDayCounter, LendingRateStepDays - 1);
    EXPECT_EQ(g->LendingRate, 13);
    EXPECT_EQ(g->PriceIndex.lblLendRate, "unchanged");
}

struct DateCase {
    double before;
    double after;
    const char* label;
};

class DateStep : public EconomyDay, public testing::WithParamInterface<DateCase> {};

TEST_P(DateStep, OneDayAYearOf365)
{
    const DateCase& c = GetParam();
    g->GameDate = c.before;
    Quiet(0, 14);
    Day();
    // The date moves by 0.001 a day, and .364 rolls over to .000 of the next year.
    EXPECT_NEAR(g->GameDate, c.after, 1e-9);
    EXPECT_EQ(g->Cockpit.lblDate, c.label);
}

INSTANTIATE_TEST_SUITE_P(Dates, DateStep, testing::Values(
    DateCase{3000.0, 3000.001, "[3000.001]"},
    DateCase{3000.363, 3000.364, "[3000.364]"},
    DateCase{3000.364, 3001.0, "[3001.000]"},
    DateCase{3041.364, 3042.0, "[3042.000]"}));

TEST(EconomyYear, NoDayShowsDay365)
{
    auto g = test::MakeGame();
    for (Commodity& c : g->Commodities)
        for (std::int32_t p = 0; p < PlanetCount; ++p)
            c.Stock[p + PriceFactorOffset] = 500;
    g->GameDate = 3000.0;
    // 730 days from 3000.000 make two years of 365 days each, .000 to .364.
    for (int day = 1; day <= 2 * 365; ++day) {
        EconomyTick(*g);
        ASSERT_FALSE(g->Cockpit.lblDate.endsWith(".365]")) << day;
    }
    EXPECT_EQ(g->Cockpit.lblDate, "[3002.000]");
}

TEST(EconomySetUp, NewGameEconomy)
{
    auto g = test::MakeGame();
    g->NewsLog.redim(0);
    InitEconomy(*g);
    EXPECT_EQ(g->GameDate, 3000.0);
    for (double rate : {g->Inflation, g->LendingRate}) {
        // Both rates start as whole numbers from 11 to 16.
        EXPECT_GE(rate, 11);
        EXPECT_LE(rate, 16);
        EXPECT_EQ(rate, Int(rate));
    }
    EXPECT_EQ(g->NewsLog[1], "[3000.000] Game Start...");
    // A new game's Beer starts with its base price equal to its lowest price.
    EXPECT_EQ(g->Commodities[2].Price[0], g->Commodities[2].Price[2]);
}

TEST(EconomySetUp, NoGameStartLineBeforeALoad)
{
    auto g = test::MakeGame();
    // With a load requested, InitEconomy writes no start line to the log.
    g->LoadRequested = True16;
    g->NewsLog.redim(0);
    InitEconomy(*g);
    EXPECT_EQ(g->NewsLogUB(), 0); // no "Game Start..." before a load
}
