#pragma once
// What a routed ship does when it reaches the planet of its current
// waypoint: buy or sell the waypoint's commodity there, or fill its tank,
// with no screen, at the planet's current prices and from the player's one
// purse; then on to the next waypoint (routes loop). Every result is a line
// of the cockpit's message queue beginning with the ship's name.

#include <cstdint>

namespace kestrov {

class Game;

// Carries out the current waypoint of the ship's route (brought into
// 1..Count first), advances the route (after the last waypoint, back to the
// first), points the ship at the new waypoint's planet and tops off its
// tank. The route must have at least one waypoint.
void DoWaypointAction(Game& g, std::int32_t ship);

// Buys the current waypoint's commodity at its planet, one unit at a time,
// up to the waypoint's amount (MAX: every free slot) while the cash stays
// above the unit price, the planet has stock and the hold has room. A
// waypoint without a commodity does nothing.
void AutoBuyCargo(Game& g, std::int32_t ship);

// Sells the current waypoint's commodity at its planet: the waypoint's
// amount, or every unit aboard for MAX or an amount above what is held, and
// reports the profit against the average price paid. A waypoint without a
// commodity, a commodity not aboard or a negative amount (other than MAX)
// does nothing.
void AutoSellCargo(Game& g, std::int32_t ship);

} // namespace kestrov
