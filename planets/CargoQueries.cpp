/*
 * Answers questions about a ship's hold by scanning every slot from 0 to CargoUB. An empty slot is
 * just one holding CargoEmpty, so counting free slots and counting a commodity share one loop.
 */
#include "planets/CargoQueries.h"

#include "core/Game.h"

namespace kestrov {

namespace {

std::int32_t CountSlotsHolding(const Game& g, std::int32_t item, std::int32_t ship)
{
    // The ship index is used as given, so callers must pass a valid ship.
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
    // sum is the total that gets returned.
    Currency sum;
    // The total stops at money's end; the average is taken from the exact
    // sum, so prices near the end still average right.
    __int128 exact = 0;
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot <= s.CargoUB; ++slot) {
        if (s.Cargo[slot].Item == item) {
            sum += s.Cargo[slot].PaidPrice;
            // exact is 128 bits wide, so summing any number of raw prices cannot overflow.
            exact += s.Cargo[slot].PaidPrice.raw();
            ++count;
        }
    }
    // With nothing aboard the result is zero, which also keeps the average from dividing by zero.
    if (count == 0)
        return Currency();
    if (average)
        return Currency::fromDouble(static_cast<double>(exact) / Currency::Scale / count);
    return sum;
}

} // namespace kestrov
