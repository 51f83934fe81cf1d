#include "fleet/WaypointActions.h"

#include "core/CargoHold.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Refuel.h"
#include "flight/TargetInfo.h"
#include "planets/Market.h"
#include "planets/Prices.h"

namespace kestrov {

namespace {

// Brings the current waypoint into 1..Count: anything outside starts over.
void BringCurrentIntoRange(Route& route)
{
    if (route.Current < 1 || route.Count < route.Current)
        route.Current = 1;
}

const Waypoint& CurrentWaypoint(const Ship& ship)
{
    return ship.Route.Waypoints[ship.Route.Current - 1];
}

} // namespace

void DoWaypointAction(Game& g, std::int32_t i)
{
    Route& route = g.Ships[i].Route;
    BringCurrentIntoRange(route);

    // The waypoint's action.
    switch (CurrentWaypoint(g.Ships[i]).Action) {
    case ActionBuy:
        AutoBuyCargo(g, i);
        break;
    case ActionSell:
        AutoSellCargo(g, i);
        break;
    case ActionFuel:
        AutoRefuel(g, i, false, true);
        break;
    default:
        break;
    }

    // On to the next waypoint; after the last, the first again.
    if (route.Count <= route.Current)
        route.Current = 0;
    route.Current += 1;

    // Its planet becomes the target: fuel, destination, target display.
    Ship& ship = g.Ships[i];
    ship.Target = CurrentWaypoint(ship).Planet;
    AutoRefuel(g, i, false, false);
    SetPlanetDestination(g, i);
    UpdateTargetInfo(g);
    ShowTargetPicture(g);
}

void AutoBuyCargo(Game& g, std::int32_t i)
{
    const Ship& ship = g.Ships[i];
    const Waypoint w = CurrentWaypoint(ship);
    const std::int32_t p = w.Planet;
    const std::int32_t c = w.Item;

    // A full hold or an unknown commodity buys nothing.
    if (CountEmptyCargoSlots(g, i) < 1) {
        AddMessage(g, ship.Name + QStringLiteral(" Cargo Hold Full! (need more ships)"));
        return;
    }
    if (!g.Commodities.contains(c))
        return;

    // The planet's price; a planet without stock buys nothing.
    const Currency price = CommodityPrice(g, c, p);
    const QString& item = g.Commodities[c].Name;
    const QString& planet = g.Planets[p].Name;
    if (PlanetStock(g, c, p) <= 0) {
        AddMessage(g, ship.Name + QStringLiteral(": ") + QStringLiteral("Sir? We were just at ") + planet
                          + QStringLiteral(", and they have no ") + item + QStringLiteral("!"));
        return;
    }

    // How many: a negative amount other than MAX buys nothing.
    std::int32_t n = CountEmptyCargoSlots(g, i);
    if (w.Amount != AmountMax && w.Amount < n)
        n = w.Amount;

    // One unit at a time, while cash, stock and hold allow.
    for (std::int32_t unit = 0; unit < n; ++unit) {
        if (g.Cash <= price) {
            AddMessage(g, ship.Name + QStringLiteral(": ") + QStringLiteral("We only have $")
                              + Format(g.Cash, QStringLiteral("###,###,###,###,###.00")) + QStringLiteral(", but ")
                              + item + QStringLiteral(" costs $") + Format(price, QStringLiteral("###,###,###,###.00"))
                              + QStringLiteral(" (we can't fill our hold!)"));
            return;
        }
        if (PlanetStock(g, c, p) <= 0) {
            AddMessage(g, ship.Name + QStringLiteral(": ") + planet + QStringLiteral(" just sold out of ") + item);
            return;
        }
        if (!BuyCargo(g, c, 1, i, p, price)) {
            AddMessage(g, ship.Name + QStringLiteral(": our cargo hold is full, we need more ships..."));
            return;
        }
    }
}

void AutoSellCargo(Game& g, std::int32_t i)
{
    const Ship& ship = g.Ships[i];
    const Waypoint w = CurrentWaypoint(ship);
    const std::int32_t p = w.Planet;
    const std::int32_t c = w.Item;

    // An unknown commodity or an empty hold sells nothing.
    if (!g.Commodities.contains(c))
        return;
    const std::int32_t held = CountCargoItem(g, c, i);
    if (held == 0)
        return;

    // An amount below zero other than MAX moves nothing, so it reports
    // nothing either: there is no sale to make a profit on.
    if (w.Amount < 0 && w.Amount != AmountMax)
        return;
    std::int32_t q = held;
    if (w.Amount != AmountMax && w.Amount <= held)
        q = w.Amount;

    // The average is taken before any unit leaves the hold.
    const Currency average = GetCargoPurchasePrice(g, c, i, true);

    // One unit at a time at the planet's price, and the profit over the
    // average purchase price: summed unit by unit, it stays exact even
    // when the takings alone would pass the end of money's range.
    Currency profit;
    for (std::int32_t unit = 0; unit < q; ++unit)
        profit += SellCargoUnit(g, c, i, p) - average;

    // The profit, reported.
    AddMessage(g, ship.Name + QStringLiteral(": sold") + Str(q) + QStringLiteral(" ") + g.Commodities[c].Name
                      + QStringLiteral(", profit: ") + FormatMoney(profit));
    UpdateCashDisplay(g);
}

} // namespace kestrov
