/*
 * Runs AutoRefuel on the flown ship of a trading test game for a table of shortfalls, cash amounts
 * and emergency and forced flags, then checks the fuel added, the cash left, the first queued
 * message and the cockpit cash label.
 */
#include "core/Refuel.h"

#include "core/Numbers.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

TEST(Refuel, TopOffsAndEmergencies)
{
    struct Case {
        double missing, cash;
        bool emergency, forced;
        double fuelAdded, cashLeft;
        QString message;
    };
    // In these rows an emergency costs two per unit of fuel, so 500 missing costs $1,000 and $600
    // buys 300; a top-off costs one per unit, so 149.9 missing costs $149.90.
    const Case cases[] = {
        {149.9, 4000, false, false, 0, 4000, QString()},
        {149.9, 4000, false, true, 149.9, 3850.1, "Lark: topping off tanks -- fuel cost was $149.90"},
        {500, 100, false, false, 50, 50, "Lark: topping off tanks -- fuel cost was $50.00"},
        {500, 500, false, false, 0, 500, QString()}, // cash must stay above the cost
        {500, 100, true, true, 50, 0, "Lark: emergency re-fuel cost was $100.00"},
        {500, 600, true, true, 300, 0, "Lark: emergency re-fuel cost was $600.00"},
        {500, 2000, true, true, 500, 1000, "Lark: emergency re-fuel cost was $1,000.00"},
        {500, 0, true, true, 0, 0, "Lark: emergency re-fuel cost was $.00"},
        // Overdrawn: nothing is bought, nothing charged, the debt stays.
        {500, -100, true, true, 0, -100, "Lark: emergency re-fuel cost was $.00"},
        {500, -100, false, true, 0, -100, QString()},
        {500, -100, false, false, 0, -100, QString()},
        // A tank over its capacity is never drained to pay anyone.
        {-50, 4000, false, true, 0, 4000, QString()},
        {-50, 4000, true, true, 0, 4000, "Lark: emergency re-fuel cost was $.00"},
    };
    for (const Case& c : cases) {
        auto g = test::MakeTradeGame();
        Ship& s = g->flown();
        // A negative shortfall puts the fuel over its capacity.
        s.Fuel = s.FuelCapacity - c.missing;
        const double before = s.Fuel;
        g->Cash = Currency::fromDouble(c.cash);
        AutoRefuel(*g, 0, c.emergency, c.forced);
        EXPECT_NEAR(s.Fuel - before, c.fuelAdded, 1e-9) << c.missing << " " << c.cash;
        EXPECT_EQ(g->Cash, Currency::fromDouble(c.cashLeft)) << c.missing << " " << c.cash;
        // Rows that post nothing expect the first queued message to be empty.
        EXPECT_EQ(g->MessageQueue[0], c.message);
        if (!c.message.isEmpty()) {
            // The label is checked only where a message was posted.
            EXPECT_EQ(g->Cockpit.lblCash, Format(g->Cash, QStringLiteral("$###,###,###,###,###,###,###.00")));
        }
    }
}
