/*
 * Loads, unloads, counts and prices the units in a ship's cargo slots, one unit per slot from slot
 * 0 to CargoUB. Loading and unloading also move the ship's Mass by the commodity's UnitMass, so
 * the hold and the mass stay in step. The two counts share one slot scan, and the price walks the
 * same slots.
 */
#include "core/CargoHold.h"

#include "core/Game.h"
#include "core/Messages.h"
#include "core/Numbers.h"

namespace kestrov {

// Each unit scans again from slot 0 for the first free slot. For example, loading 3 units when
// only slots 0 and 2 are free fills those two and then returns CargoHoldFull: both units stay
// aboard, but the "secured" message is not shown. With qty 0 or less the loop never runs and
// CargoNothingLoaded comes back silently.
std::int32_t AddCargo(Game& g, std::int32_t item, std::int32_t qty, bool verbose, std::int32_t ship,
                      Currency cost)
{
    std::int32_t result = CargoNothingLoaded;
    for (std::int32_t unit = 0; unit < qty; ++unit) {
        Ship& s = g.Ships[ship];
        std::int32_t slot = 0;
        while (slot <= s.CargoUB && s.Cargo[slot].Item != CargoEmpty)
            ++slot;
        if (slot > s.CargoUB) {
            if (verbose)
                AddMessage(g, QStringLiteral("cargo hold full -- unable to load cargo!"));
            return CargoHoldFull;
        }
        s.Cargo[slot].Item = item;
        s.Cargo[slot].PaidPrice = cost;
        s.Mass += g.Commodities[item].UnitMass;
        result = CargoLoaded;
    }
    if (result == CargoLoaded && verbose)
        AddMessage(g, PlainText(qty) + QLatin1Char(' ') + g.Commodities[item].Name
                          + QStringLiteral(" secured in cargo bay."));
    return result;
}

// Only the lowest matching slot is emptied, so each call removes one unit.
void UnloadCargo(Game& g, std::int32_t item, std::int32_t ship)
{
    Ship& s = g.Ships[ship];
    for (std::int32_t slot = 0; slot <= s.CargoUB; ++slot) {
        if (s.Cargo[slot].Item == item) {
            s.Cargo[slot].Item = CargoEmpty;
            s.Mass -= g.Commodities[item].UnitMass;
            return;
        }
    }
}

namespace {

// Called with CargoEmpty, this counts free slots.
std::int32_t CountSlotsHolding(const Game& g, std::int32_t item, std::int32_t ship)
{
    const Ship& s = g.Ships[ship];
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot <= s.CargoUB; ++slot) {
        if (s.Cargo[slot].Item == item)
            ++count;
    }
    return count;
}

} // namespace

std::int32_t CountEmptyCargoSlots(const Game& g, std::int32_t ship)
{
    return CountSlotsHolding(g, CargoEmpty, ship);
}

std::int32_t CountCargoItem(const Game& g, std::int32_t item, std::int32_t ship)
{
    return CountSlotsHolding(g, item, ship);
}

Currency GetCargoPurchasePrice(const Game& g, std::int32_t item, std::int32_t ship, bool average)
{
    const Ship& s = g.Ships[ship];
    Currency sum;
    // The total stops at money's end; the average is taken from the exact
    // sum, so prices near the end still average right.
    __int128 exact = 0;
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot <= s.CargoUB; ++slot) {
        if (s.Cargo[slot].Item == item) {
            sum += s.Cargo[slot].PaidPrice;
            exact += s.Cargo[slot].PaidPrice.raw();
            ++count;
        }
    }
    // This return comes before the division, so an empty match never divides by zero.
    if (count == 0)
        return Currency();
    // For example, two units paid 10 and 11 give an exact raw sum of 21 times Scale; dividing by
    // Scale and then by count 2 gives 10.5.
    if (average)
        return Currency::fromDouble(static_cast<double>(exact) / Currency::Scale / count);
    return sum;
}

} // namespace kestrov
