#pragma once
// The player's shots and guided missiles in flight: their move, lidar dot,
// age, the missiles' homing, drawing, and the hits on enemy ships (damage,
// kill with explosion and cargo pod, the hit ship's reaction) and on enemy
// shots (both vanish).

#include <cstdint>

namespace kestrov {

class Game;

// Once per tick, after the cargo pods: every shot slot in flight, in slot
// order. One shot may hit several enemies in the same update.
void UpdateShots(Game& g);

// One push of the missile in shot slot `slot` along its heading: an
// eighteenth of the heading's step. A heading outside 1..48 pushes nothing.
void AccelerateMissile(Game& g, std::int32_t slot);

// Updates a shot takes part in before it retires.
constexpr std::int32_t EnergyShotLife = 25;
constexpr std::int32_t MissileLife = 205;

} // namespace kestrov
