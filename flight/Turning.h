#pragma once
// The flown ship's turning and destruction, the other ships of the fleet in
// flight, and the one routine that turns a direction into a heading.

#include <QString>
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

// The heading (1..48) from (y1, x1) towards (y2, x2): the heading at whose
// direction the half-open sector containing the aimed direction begins
// (7.5 x (h - 1) < a <= 7.5 x h, a the angle counter-clockwise from up).
// Straight and exactly diagonal directions get the same rule: up 48, left
// 12, down 24, right 36, up-left 6, down-left 18, down-right 30, up-right
// 42; a point aimed at from itself gives 48.
std::int32_t GetHeadingToPoint(double y1, double x1, double y2, double x2);

// Draws picture Heading of the ship's sprite list transparently into the
// view buffer with its corner at (PosX, PosY); nothing for a free slot or a
// model without sprites.
void DrawShipSprite(Game& g, const Ship& ship);

// The sprite list of a ship model ("ship1" .. "ship6" for models 0..5); an
// empty name for any other model.
const QString& ShipSpriteList(std::int32_t model);

// The message shown when the last ship of the fleet is destroyed.
inline const char* const EliminatedMessage = "You have been eliminated.";

} // namespace kestrov
