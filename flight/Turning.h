#pragma once
// The flown ship's turning and destruction, and the other ships of the fleet
// in flight.

#include <cstdint>

namespace kestrov {

class Game;
struct Ship;

// Once per tick: the destruction countdown of the flown ship (22 to 27; at
// 28 its slot is freed and the first surviving ship is flown, or the game
// ends with "You have been eliminated."); otherwise the turn command (two
// steps with Quick-Turn, wrapping within 1..48) and the ship's sprite.
void UpdateShipHeading(Game& g);

// Once per tick: every other live ship of the fleet moves by the flown
// ship's velocity less its own, shows as a green dot on lidar ticks and is
// drawn while it is inside the view buffer.
void MoveAndDrawFleet(Game& g);

// Draws picture Heading of the ship's sprite list transparently into the
// view buffer with its corner at (PosX, PosY); nothing for a free slot or a
// model without sprites.
void DrawShipSprite(Game& g, const Ship& ship);

// The message shown when the last ship of the fleet is destroyed.
inline const char* const EliminatedMessage = "You have been eliminated.";

} // namespace kestrov
