#pragma once
// A ship's sprites: the picture list of its model, and half a sprite: the
// distance from its top-left corner, where a ship's position lies, to its
// centre. Two readings of the half are in use: the exact
// half (an odd size gives half a pixel), where shots and the autopilot aim
// at the centre, and the whole-pixel half (an odd size rounded down), where
// a ship is placed in the middle of the view or its exhaust starts.

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;
struct Ship;
struct ShipModel;

double HalfSprite(const ShipModel& model);
double HalfSprite(const Game& g, const Ship& ship);

std::int32_t HalfSpriteWhole(const ShipModel& model);
std::int32_t HalfSpriteWhole(const Game& g, const Ship& ship);

// The sprite list of a ship model ("ship1" .. "ship6" for models 0..5); an
// empty name for any other model.
const QString& ShipSpriteList(std::int32_t model);

} // namespace kestrov
