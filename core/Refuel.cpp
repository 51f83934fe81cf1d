#include "core/Refuel.h"

#include "core/Game.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Purse.h"

#include <algorithm>

namespace kestrov {

void AutoRefuel(Game& g, std::int32_t ship, bool emergency, bool forced)
{
    Ship& s = g.Ships[ship];
    // A tank holding more than its capacity buys nothing; fuel is never sold.
    double units = std::max(0.0, s.FuelCapacity - s.Fuel);
    Currency cost = Currency::fromDouble(units);
    if (!(cost >= Currency(150) || forced))
        return;
    if (g.Cash < cost) {
        // Half the cash buys fuel; a purse at or below zero buys none.
        cost = g.Cash > Currency() ? Currency::fromDouble(g.Cash.toDouble() / 2) : Currency();
        units = cost.toDouble();
    }
    if (emergency) {
        Currency charge = Currency(2) * cost;
        if (g.Cash < charge) {
            // All that is left, never a debt: no money, no charge, no fuel.
            charge = std::max(g.Cash, Currency());
            units = charge.toDouble() / 2;
        }
        AddMessage(g, s.Name + QStringLiteral(": emergency re-fuel cost was ")
                          + FormatMoney(charge));
        Pay(g, charge);
        s.Fuel += units;
        return;
    }
    // The cash labels follow at once: a landing opens the trade center
    // with this cash.
    if (!PayFromSurplus(g, cost))
        return;
    if (cost > Currency())
        AddMessage(g, s.Name + QStringLiteral(": topping off tanks -- fuel cost was ")
                          + FormatMoney(cost));
    s.Fuel += units;
}

} // namespace kestrov
