#include "planets/CargoQueries.h"

#include "core/Game.h"

namespace kestrov {

namespace {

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
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot <= s.CargoUB; ++slot) {
        if (s.Cargo[slot].Item == item) {
            sum += s.Cargo[slot].PaidPrice;
            ++count;
        }
    }
    if (count == 0)
        return Currency();
    if (average)
        return Currency::fromDouble(sum.toDouble() / count);
    return sum;
}

} // namespace kestrov
