#pragma once
// Buying fuel for a ship without a fuel station: the top-off at every
// landing and waypoint, the fuel stop of a route, and the emergency refuel
// of a ship that tries to thrust with a dry tank.

#include <cstdint>

namespace kestrov {

class Game;

// Fills the ship's tank at 1 per unit (2 in an emergency). Unless forced, a
// tank missing fewer than 150 units is left alone. With less cash than the
// fill costs, the ship buys what half the cash pays for. A top-off happens
// only while Cash stays above its cost; an emergency refuel takes what it
// can, all the cash at most. Both report on the cockpit's message queue and
// refresh the cash labels.
void AutoRefuel(Game& g, std::int32_t ship, bool emergency, bool forced);

} // namespace kestrov
