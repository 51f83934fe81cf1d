#pragma once
// The market: goods changing hands between a ship's hold and a planet, paid
// from and into the player's one purse. Every purchase and every sale, the
// player's own at the trade center and the autopilot's at a waypoint, goes
// through here: the hold, the cash, the planet's stock and the cash labels
// move together. What is said about it (message boxes at the trade center,
// message queue lines for a routed ship) stays with the caller.

#include "core/Currency.h"

#include <cstdint>

namespace kestrov {

class Game;

// Buys qty units of the commodity at the planet for the ship at the agreed
// unit price: they go into the hold's lowest free slots (each recording the
// price as paid), qty x price leaves the cash and qty the planet's stock.
// When the hold runs full no money or stock moves (the units loaded before
// stay aboard) and the answer is false.
bool BuyCargo(Game& g, std::int32_t item, std::int32_t qty, std::int32_t ship, std::int32_t planet, Currency price);

// Sells one unit of the commodity from the ship's hold (its lowest slot
// holding it) to the planet at the planet's unit price, which the cash
// gains and the answer gives; the planet's stock gains the unit.
Currency SellCargoUnit(Game& g, std::int32_t item, std::int32_t ship, std::int32_t planet);

} // namespace kestrov
