/*
 * Tests the fuel station screen. The Station fixture sets the flown ship's fuel and tank size,
 * clears the screen state and activates it. Each test then pumps fuel and checks the cash, the
 * fuel, the labels and whether the pumps stay enabled. The cases expect one dollar per unit,
 * charged only for the fuel that fits, with no refusal when cash runs short.
 */
#include "planets/FuelStation.h"

#include "core/Numbers.h"
#include "planets/OutfitterFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::Money;

namespace {

struct Station : test::Outfitter {
    Station(double fuel, std::int32_t capacity, double cash) : Outfitter(cash)
    {
        g->flown().Fuel = fuel;
        g->flown().FuelCapacity = capacity;
        // Clearing the state before activation means every label checked later was written by
        // activation or by a pump, never left over from another case.
        g->Outfitters.FuelStation = FuelStationState();
        FuelStationActivated(*g);
    }
    const FuelStationState& screen() const { return g->Outfitters.FuelStation; }
};

} // namespace

TEST(FuelStation, OpensWithThePriceTheTankAndTheFuel)
{
    Station st(123.4567, 1500, 4000);
    EXPECT_EQ(st.screen().lblFuelCost, QStringLiteral("Refined Plasma: $1"));
    EXPECT_EQ(st.screen().lblCapacity, QStringLiteral("1,500.00"));
    EXPECT_EQ(st.screen().lblCurFuel, QStringLiteral("Fuel Status: 123.46"));
    EXPECT_EQ(st.screen().lblCash, QStringLiteral("cash: $4,000.00"));
    EXPECT_EQ(st.screen().BarMin, 1);
    EXPECT_EQ(st.screen().BarMax, 1500);
    // The bar holds the raw fuel while the label rounds it to two places: 123.4567 against
    // "123.46".
    EXPECT_EQ(st.screen().BarValue, 123.4567);
    EXPECT_TRUE(st.screen().PumpsEnabled);

    // A tank at capacity shows FULL in place of a number and disables the pumps.
    Station full(500, 500, 4000);
    EXPECT_EQ(full.screen().lblCurFuel, QStringLiteral("Fuel Status: FULL"));
    EXPECT_FALSE(full.screen().PumpsEnabled);
}

TEST(FuelStation, PumpsChargeOnlyForTheFuelThatFits)
{
    enum Pump { Ten, Hundred, Fill };
    struct Case {
        double fuel;
        double cash;
        Pump pump;
        double charged;
        double fuelAfter;
        const char* status;
    };
    // Worked case: Fill at 123.4567 of 500 leaves 500 - 123.4567 = 376.5433 units of room, so that
    // many dollars are charged and the tank ends at exactly 500.
    const Case cases[] = {
        {495, 4000, Ten, 5, 500, "Fuel Status: FULL"},
        {495, 4000, Hundred, 5, 500, "Fuel Status: FULL"},
        {490, 4000, Ten, 10, 500, "Fuel Status: FULL"}, // exactly full is full
        {123.4567, 4000, Fill, 376.5433, 500, "Fuel Status: FULL"},
        {0, 4000, Fill, 500, 500, "Fuel Status: FULL"},
        {100, 4000, Ten, 10, 110, "Fuel Status: 110.00"},
        {100, 3, Hundred, 100, 200, "Fuel Status: 200.00"}, // no cash test: 3 - 100 = -97
    };
    for (const Case& c : cases) {
        Station st(c.fuel, 500, c.cash);
        switch (c.pump) {
        case Ten: PumpTen(*st.g); break;
        case Hundred: PumpHundred(*st.g); break;
        case Fill: PumpFull(*st.g); break;
        }
        // Only a tank left at the 500 capacity counts as full, so only then are the FULL label and
        // disabled pumps expected.
        const bool full = c.fuelAfter == 500;
        EXPECT_EQ(st.g->Cash, Money(c.cash) - Money(c.charged)) << c.fuel << " " << c.pump;
        EXPECT_DOUBLE_EQ(st.g->flown().Fuel, c.fuelAfter);
        EXPECT_EQ(st.screen().lblCurFuel, QString::fromLatin1(c.status));
        EXPECT_EQ(st.screen().PumpsEnabled, !full);
        EXPECT_EQ(st.screen().BarValue, st.g->flown().Fuel);
        // The station label and the cockpit label use different format masks, and both must be
        // rewritten after each pump.
        EXPECT_EQ(st.screen().lblCash, QStringLiteral("cash: ") + Format(st.g->Cash, QStringLiteral("$###,###,###,###,###.00")));
        EXPECT_EQ(st.g->Cockpit.lblCash, Format(st.g->Cash, QStringLiteral("$###,###,###,###,###,###,###.00")));
        EXPECT_TRUE(st.ui.messages.isEmpty());
    }
}

TEST(FuelStation, CashMayGoBelowZero)
{
    // $3 minus 100 units at $1 leaves -97, which the formats write with the minus sign before the
    // dollar sign.
    Station st(100, 500, 3);
    PumpHundred(*st.g);
    EXPECT_EQ(st.g->Cash, Money(-97));
    EXPECT_EQ(st.g->Cockpit.lblCash, QStringLiteral("-$97.00"));
    EXPECT_EQ(st.screen().lblCash, QStringLiteral("cash: -$97.00"));
}
