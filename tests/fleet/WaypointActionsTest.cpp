/*
 * Checks what happens when a ship reaches a route waypoint. AutoBuyCargo and AutoSellCargo trade
 * at the waypoint's planet, and DoWaypointAction advances the route, points the ship at its next
 * planet and tops off its fuel. AtWaypoint builds a fleet game whose flown ship has one waypoint
 * for Grain at planet 2, with a set price and stock. Messages reads back the lines the actions
 * queued. Cash belongs to the whole fleet, while cargo goes to the ship that arrived.
 */
#include "fleet/WaypointActions.h"

#include "core/CargoHold.h"
#include "core/Numbers.h"
#include "fleet/FleetFixture.h"
#include "planets/Prices.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::MakeFleetGame;
using test::SetRoute;
using test::Visit;

namespace {

constexpr std::int32_t Grain = 0;
constexpr std::int32_t Market = 2; // the waypoint's planet

QString MarketName(const Game& g) { return g.Planets[Market].Name; }

// A fresh world whose flown ship "Lark" (ten free slots) stands at a buy or
// sell waypoint for Grain at the market, priced at `price`.
std::unique_ptr<Game> AtWaypoint(std::int32_t action, std::int32_t amount, Currency price, std::int32_t stock = 100)
{
    auto g = MakeFleetGame();
    SetRoute(g->flown(), {Waypoint{Market, action, amount, Grain}});
    test::SetUnitPrice(*g, Grain, Market, price);
    PlanetStock(*g, Grain, Market) = stock;
    return g;
}

// The message queue's lines in use.
QStringList Messages(const Game& g)
{
    QStringList lines;
    // Empty queue slots are skipped, so a case with no message expects an empty list.
    for (std::int32_t i = 0; i < MessageLines; ++i)
        if (!g.MessageQueue[i].isEmpty())
            lines << g.MessageQueue[i];
    return lines;
}

} // namespace

TEST(WaypointActions, BuyingStopsAtEachShortfallWithItsMessage)
{
    // Grain costs $100 in every case. Buying stops at the first shortfall in amount, free slots,
    // stock or cash. AmountMax fills the hold, while 0 and -5 buy nothing and queue no message.
    // Cash must exceed the price for a unit to be bought: $100 buys none, and $250 buys two and
    // leaves the $50 that the message names.
    const struct {
        const char* what;
        std::int32_t amount, stock, freeSlots;
        double cash;
        std::int32_t bought;
        QString message; // %1 the market's name
    } cases[] = {
        {"all bought", 5, 100, 10, 4000, 5, QString()},
        {"max fills the hold", AmountMax, 100, 10, 4000, 10, QString()},
        {"amount 0", 0, 100, 10, 4000, 0, QString()},
        {"amount below -1", -5, 100, 10, 4000, 0, QString()},
        {"hold full", 5, 100, 0, 4000, 0, "Lark Cargo Hold Full! (need more ships)"},
        {"no stock", 5, 0, 10, 4000, 0, "Lark: Sir? We were just at %1, and they have no Grain!"},
        {"cash equal to the price", 5, 100, 10, 100, 0,
         "Lark: We only have $100.00, but Grain costs $100.00 (we can't fill our hold!)"},
        {"cash for two", 5, 100, 10, 250, 2,
         "Lark: We only have $50.00, but Grain costs $100.00 (we can't fill our hold!)"},
        {"sold out after three", 5, 3, 10, 4000, 3, "Lark: %1 just sold out of Grain"},
        {"free slots below the amount", 5, 100, 2, 4000, 2, QString()},
    };
    for (const auto& c : cases) {
        auto g = AtWaypoint(ActionBuy, c.amount, Currency(100), c.stock);
        test::Load(*g, 4, 10 - c.freeSlots); // Iron Ore takes the other slots
        g->Cash = Currency::fromDouble(c.cash);

        AutoBuyCargo(*g, 0);

        EXPECT_EQ(CountCargoItem(*g, Grain, 0), c.bought) << c.what;
        // Each unit bought takes its price from the cash, one unit from the market stock, and is
        // recorded at a purchase price of $100.
        EXPECT_EQ(g->Cash, Currency::fromDouble(c.cash) - Currency(100 * c.bought)) << c.what;
        EXPECT_EQ(PlanetStock(*g, Grain, Market), c.stock - c.bought) << c.what;
        const QStringList expected =
            c.message.isEmpty() ? QStringList() : QStringList{QString(c.message).replace("%1", MarketName(*g))};
        EXPECT_EQ(Messages(*g), expected) << c.what;
        if (c.bought > 0) {
            EXPECT_EQ(GetCargoPurchasePrice(*g, Grain, 0, true), Currency(100)) << c.what;
            EXPECT_EQ(g->Cockpit.lblCash, Format(g->Cash, QStringLiteral("$###,###,###,###,###,###,###.00")));
        }
    }
}

TEST(WaypointActions, BuyingWithoutACommodityDoesNothing)
{
    // Items -1 and 15 both buy nothing, leave the cash at $4000 and queue no message.
    for (std::int32_t item : {-1, 15}) {
        auto g = AtWaypoint(ActionBuy, 5, Currency(100));
        g->flown().Route.Waypoints[0].Item = item;
        AutoBuyCargo(*g, 0);
        EXPECT_EQ(CountEmptyCargoSlots(*g, 0), 10);
        EXPECT_EQ(g->Cash, Currency(4000));
        EXPECT_TRUE(Messages(*g).isEmpty());
    }
}

TEST(WaypointActions, SellingReportsProfitAgainstTheAveragePaid)
{
    // The profit is sold × (price − 80, the average paid): 2 at $100 give $40, and 4 at $50 give
    // −$120. An amount of 9 sells only the four held. Amount 0 still reports a sale of 0 with
    // "$.00", while amounts below -1 sell nothing and report nothing.
    const struct {
        const char* what;
        std::int32_t amount, price, sold;
        QString message;
    } cases[] = {
        {"profit", 2, 100, 2, "Lark: sold 2 Grain, profit: $40.00"},
        {"loss", AmountMax, 50, 4, "Lark: sold 4 Grain, profit: -$120.00"},
        {"more than held", 9, 100, 4, "Lark: sold 4 Grain, profit: $80.00"},
        {"amount 0", 0, 100, 0, "Lark: sold 0 Grain, profit: $.00"},
        {"amount below -1", -3, 100, 0, QString()},
    };
    for (const auto& c : cases) {
        auto g = AtWaypoint(ActionSell, c.amount, Currency(c.price), 7);
        test::Load(*g, Grain, 2, Currency(60));
        test::Load(*g, Grain, 2, Currency(100)); // 80 on average

        AutoSellCargo(*g, 0);

        EXPECT_EQ(CountCargoItem(*g, Grain, 0), 4 - c.sold) << c.what;
        EXPECT_EQ(g->Cash, Currency(4000 + c.price * c.sold)) << c.what;
        EXPECT_EQ(PlanetStock(*g, Grain, Market), 7 + c.sold) << c.what;
        EXPECT_EQ(Messages(*g), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
    }
}

// A route's sales cannot be refused: the cash stops at money's end, and
// the profit is still reported against the exact average paid.
TEST(WaypointActions, SalesPastMoneysRangeStopTheCashAtItsEnd)
{
    // Three units at 4e14 add 1.2e15 to cash of 5e14, past Currency::Max, so the cash stops at
    // Max. The profit is still 3 × (4e14 − 3e14) = 3e14.
    auto g = AtWaypoint(ActionSell, AmountMax, Currency::fromDouble(4e14), 7);
    test::Load(*g, Grain, 3, Currency::fromDouble(3e14));
    g->Cash = Currency::fromDouble(5e14);

    AutoSellCargo(*g, 0);

    EXPECT_EQ(CountCargoItem(*g, Grain, 0), 0);
    EXPECT_EQ(g->Cash, Currency::Max());
    EXPECT_EQ(Messages(*g), QStringList{"Lark: sold 3 Grain, profit: $300,000,000,000,000.00"});
}

TEST(WaypointActions, SellingWhatIsNotAboardDoesNothing)
{
    // Grain is not aboard (only item 4 is), and items -1 and 15 name nothing held, so no sale
    // happens in any case.
    for (std::int32_t item : {Grain, -1, 15}) {
        auto g = AtWaypoint(ActionSell, AmountMax, Currency(100));
        test::Load(*g, 4, 3);
        g->flown().Route.Waypoints[0].Item = item;
        AutoSellCargo(*g, 0);
        EXPECT_EQ(CountCargoItem(*g, 4, 0), 3);
        EXPECT_EQ(g->Cash, Currency(4000));
        EXPECT_TRUE(Messages(*g).isEmpty());
    }
}

TEST(WaypointActions, RouteAdvancesAndWrapsToTheFirstWaypoint)
{
    const struct {
        std::int32_t current, next;
    } cases[] = {{1, 2}, {2, 3}, {3, 1}, {0, 2}, {-1, 2}, {9, 2}};
    for (const auto& c : cases) {
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        SetRoute(s, {Visit(4), Visit(6), Visit(8)}, c.current);
        DoWaypointAction(*g, 0);
        EXPECT_EQ(s.Route.Current, c.next) << c.current;
        EXPECT_EQ(s.Target, 2 + 2 * c.next) << c.current;
        // The flown ship's destination and displays follow the new planet.
        const Planet& p = g->Planets[s.Target];
        EXPECT_DOUBLE_EQ(s.DestY, p.PosY - 150 - 384 + 100 + 185);
        EXPECT_DOUBLE_EQ(s.DestX, p.PosX - 150 - 384 + 100 + 175);
        EXPECT_EQ(g->Cockpit.lblNAV, p.Name);
    }
    // A route of one waypoint stays on it.
    auto g = MakeFleetGame();
    SetRoute(g->flown(), {Visit(4)});
    DoWaypointAction(*g, 0);
    // With a single waypoint the advance wraps straight back to 1.
    EXPECT_EQ(g->flown().Route.Current, 1);
    EXPECT_EQ(g->flown().Target, 4);
}

TEST(WaypointActions, AnotherShipsArrivalPointsItAndShowsTheFlownShipsTarget)
{
    auto g = MakeFleetGame();
    g->flown().Target = 3;
    const std::int32_t i = test::AddFleetShip(*g, QStringLiteral("Tern"));
    SetRoute(g->Ships[i], {Visit(4), Visit(6)});
    DoWaypointAction(*g, i);
    const Ship& s = g->Ships[i];
    // Another ship's destination uses its own offsets, and the cockpit's NAV label keeps the flown
    // ship's target, planet 3.
    EXPECT_EQ(s.Target, 6);
    EXPECT_DOUBLE_EQ(s.DestY, g->Planets[6].PosY - 150 - 100);
    EXPECT_DOUBLE_EQ(s.DestX, g->Planets[6].PosX - 150 - 100);
    EXPECT_EQ(g->Cockpit.lblNAV, g->Planets[3].Name);
}

TEST(WaypointActions, EveryStopTopsOffAndAFuelStopFillsTheTank)
{
    const struct {
        const char* what;
        std::int32_t action;
        double missing;
        QStringList messages;
    } cases[] = {
        {"top-off", 0, 200, {"Lark: topping off tanks -- fuel cost was $200.00"}},
        {"below the threshold", 0, 149.9, {}},
        {"fuel stop", ActionFuel, 100, {"Lark: topping off tanks -- fuel cost was $100.00"}},
    };
    for (const auto& c : cases) {
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        SetRoute(s, {Waypoint{4, c.action, 0, FuelStopItem}, Visit(6)});
        s.Fuel = s.FuelCapacity - c.missing;
        DoWaypointAction(*g, 0);
        EXPECT_EQ(Messages(*g), c.messages) << c.what;
        EXPECT_EQ(s.Route.Current, 2) << c.what;
    }
}

TEST(WaypointActions, TradesRunAtTheWaypointsPlanetWhateverShipArrives)
{
    auto g = AtWaypoint(ActionBuy, 3, Currency(100));
    const std::int32_t i = test::AddFleetShip(*g, QStringLiteral("Tern"));
    SetRoute(g->Ships[i], {Waypoint{Market, ActionBuy, 3, Grain}, Visit(6)});
    DoWaypointAction(*g, i);
    // The market is the waypoint's planet and the cargo goes to ship i, not ship 0, while the
    // fleet's cash drops by 3 × $100 and the cockpit label follows it.
    EXPECT_EQ(CountCargoItem(*g, Grain, i), 3);
    EXPECT_EQ(CountCargoItem(*g, Grain, 0), 0);
    EXPECT_EQ(g->Cash, Currency(3700));
    EXPECT_EQ(g->Cockpit.lblCash, "$3,700.00");
}
