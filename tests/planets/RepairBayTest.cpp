#include "planets/RepairBay.h"

#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// The flown ship is an Econo Trader (hull 120) of the given hull; the
// repair bay's draws are scripted: the estimate's rate, then one price per
// point.
struct Bay {
    std::unique_ptr<Game> g = test::MakeTradeGame();
    test::RecordingUi ui;
    Bay(double hull, double cash, std::initializer_list<float> draws)
    {
        g->setUi(&ui);
        g->flown().Model = 0;
        g->flown().Hull = hull;
        g->Cash = Currency::fromDouble(cash);
        g->setRng(std::make_unique<ScriptedRandom>(draws));
        LoadRepairBay(*g);
    }
    ~Bay() { g->setUi(nullptr); }
    const RepairBayState& state() const { return g->RepairBay; }
};

// Draws for a rate of 21..24 (estimate) and a price of 21..26 (a point).
constexpr float Rate(int k) { return test::DrawFor(k - 20, 4); }
constexpr float Price(int k) { return test::DrawFor(k - 20, 6); }

} // namespace

TEST(RepairBay, TheEstimateShowsTheHullAndTheCost)
{
    Bay bay(80.7, 4000, {Rate(22)});
    const RepairBayState& r = bay.state();
    EXPECT_EQ(r.Caption, "Ship Repairs");
    EXPECT_EQ(r.lblEstimate, "[ 80/ 120] 880.00");
    EXPECT_EQ(r.lblCash, "cash: $4,000.00");
    EXPECT_EQ(r.BarMax, 120);
    EXPECT_EQ(r.BarValue, 80);
    EXPECT_TRUE(r.cmdRepairEnabled);
    EXPECT_TRUE(r.Open);
    EXPECT_EQ(r.imgShip, (PictureRef{"ship1", 1}));
}

TEST(RepairBay, AnUndamagedHullCannotBeRepaired)
{
    for (double hull : {120.0, 120.4}) {
        Bay bay(hull, 4000, {});
        EXPECT_FALSE(bay.state().cmdRepairEnabled) << hull;
        EXPECT_EQ(bay.state().lblEstimate, "Your Econo Trader 1100's hull is not damaged.");
    }
}

TEST(RepairBay, AFullRepairChargesEveryPointAndReportsTheTotal)
{
    Bay bay(117.5, 1000, {Rate(24), Price(21), Price(26), Price(23)});
    EXPECT_EQ(bay.state().lblEstimate, "[ 117/ 120] 72.00");
    QList<std::int32_t> bar;
    QStringList cockpitCash;
    bay.ui.onDoEvents = [&] {
        bar << bay.state().BarValue;
        cockpitCash << bay.g->Cockpit.lblCash;
    };

    RepairHull(*bay.g);

    EXPECT_EQ(bay.g->flown().Hull, 120.5); // a point above the maximum
    EXPECT_EQ(bay.g->Cash, Currency(1000 - 70));
    EXPECT_EQ(bay.state().lblEstimate, "Repairs Completed. Total cost: 70.00");
    EXPECT_EQ(bay.state().lblCash, "cash: $930.00");
    EXPECT_FALSE(bay.state().cmdRepairEnabled);
    // The bar fills one point before the hull does.
    EXPECT_EQ(bar, (QList<std::int32_t>{118, 120, 120}));
    EXPECT_EQ(cockpitCash, (QStringList{"$979.00", "$953.00", "$930.00"}));
}

TEST(RepairBay, TooLittleCashStopsBeforeThePointItCannotPay)
{
    struct Case {
        double cash;
        std::initializer_list<float> draws;
        double hull;
        const char* text;
    };
    const Case cases[] = {
        // 30: the first point (25) is paid, the second (21) would leave 5 - 21.
        {30, {Rate(22), Price(25), Price(21)}, 81, "You are out of cash.  Partial repair cost: 25.00"},
        // Exactly the first point's price, or less: nothing is repaired.
        {21, {Rate(22), Price(21)}, 80, "You are out of cash.  Partial repair cost: .00"},
        {3, {Rate(22), Price(26)}, 80, "You are out of cash.  Partial repair cost: .00"},
    };
    for (const Case& c : cases) {
        Bay bay(80, c.cash, c.draws);
        RepairHull(*bay.g);
        EXPECT_EQ(bay.g->flown().Hull, c.hull) << c.cash;
        EXPECT_EQ(bay.state().lblEstimate, c.text);
        EXPECT_EQ(bay.g->Cash, Currency::fromDouble(c.cash - (c.hull - 80) * 25));
    }
}

TEST(RepairBay, AHundredthOfDamageIsOnePoint)
{
    Bay bay(119.99, 1000, {Rate(21), Price(22)});
    EXPECT_EQ(bay.state().lblEstimate, "[ 119/ 120] 21.00");
    RepairHull(*bay.g);
    EXPECT_DOUBLE_EQ(bay.g->flown().Hull, 120.99);
    EXPECT_EQ(bay.g->Cash, Currency(978));
}

TEST(RepairBay, ClosingTheBayStopsTheRepairAfterThePointBeingPaid)
{
    Bay bay(100, 1000, {Rate(22), Price(21)});
    bay.ui.onDoEvents = [&] { CloseRepairBay(*bay.g); };
    RepairHull(*bay.g);
    EXPECT_EQ(bay.g->flown().Hull, 101);
    EXPECT_EQ(bay.g->Cash, Currency(979));
    EXPECT_EQ(bay.ui.doEventsCalls, 1);
    EXPECT_EQ(bay.state().lblEstimate, "[ 100/ 120] 440.00"); // the closed screen is left alone
}
