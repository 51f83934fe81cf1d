#pragma once
// A ship's hold: one unit of one commodity per cargo slot, the ship's mass
// kept in step with what it carries. Every change to a hold goes through
// AddCargo and UnloadCargo; the counts and prices below only read it.

#include "core/Currency.h"

#include <cstdint>

namespace kestrov {

class Game;

// Results of AddCargo.
constexpr std::int32_t CargoNothingLoaded = 0; // quantity below 1
constexpr std::int32_t CargoLoaded = 1;        // every unit is aboard
constexpr std::int32_t CargoHoldFull = 2;      // the hold ran full; earlier units stay aboard

// Loads qty units of the commodity into the ship's lowest free slots, each
// recording cost as its paid price and adding the unit mass. With verbose
// the cockpit's message queue reports a full hold or the units secured.
std::int32_t AddCargo(Game& g, std::int32_t item, std::int32_t qty, bool verbose, std::int32_t ship,
                      Currency cost);

// Empties the ship's lowest slot holding the commodity and takes its unit
// mass off; nothing when none is aboard. Moves no money or stock.
void UnloadCargo(Game& g, std::int32_t item, std::int32_t ship);

// Number of free slots (Item CargoEmpty) of the ship.
std::int32_t CountEmptyCargoSlots(const Game& g, std::int32_t ship);
// Number of units of the commodity aboard the ship.
std::int32_t CountCargoItem(const Game& g, std::int32_t item, std::int32_t ship);
// The total paid for the units of the commodity aboard, or with average the
// mean paid price rounded to four decimals; 0 when none is aboard.
Currency GetCargoPurchasePrice(const Game& g, std::int32_t item, std::int32_t ship, bool average);

} // namespace kestrov
