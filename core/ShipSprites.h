#pragma once
// Half a ship's sprite: the distance from its top-left corner, where a
// ship's position lies, to its centre. Two readings are in use: the exact
// half (an odd size gives half a pixel), where shots and the autopilot aim
// at the centre, and the whole-pixel half (an odd size rounded down), where
// a ship is placed in the middle of the view or its exhaust starts.

#include <cstdint>

namespace kestrov {

class Game;
struct Ship;
struct ShipModel;

double HalfSprite(const ShipModel& model);
double HalfSprite(const Game& g, const Ship& ship);

std::int32_t HalfSpriteWhole(const ShipModel& model);
std::int32_t HalfSpriteWhole(const Game& g, const Ship& ship);

} // namespace kestrov
