#pragma once
// What the trade code asks about a ship's hold. Read-only; every change to
// a hold goes through flight/CargoHold.h.

#include "core/Currency.h"

#include <cstdint>

namespace kestrov {

class Game;

// Number of free slots (Item CargoEmpty) of the ship.
std::int32_t CountEmptyCargoSlots(const Game& g, std::int32_t ship);
// Number of units of the commodity aboard the ship.
std::int32_t CountCargoItem(const Game& g, std::int32_t item, std::int32_t ship);
// The total paid for the units of the commodity aboard, or with average the
// mean paid price rounded to four decimals; 0 when none is aboard.
Currency GetCargoPurchasePrice(const Game& g, std::int32_t item, std::int32_t ship, bool average);

} // namespace kestrov
