#pragma once
// The ships the player does not own: up to 91 peaceful traders that fly from
// planet to planet and hostile hunters that chase the flown ship and fire
// plasma at it. Slot j's target code is EnemyTargetBase + j, its cargo pod is
// pod j, and its radio and label texts call it "s" and j.

#include <cstdint>

namespace kestrov {

class Game;

// Once per tick, after the enemy shots have moved: every slot drifts with the
// world and runs its explosion; free slots may spawn near a planet; live
// ships show on the lidar (and talk on the radio when locked on to), fire,
// wander, steer and thrust toward their destination, rest, turn, keep to
// their speed limit and are drawn into the space view.
void DoEnemies(Game& g);

// One push of slot j along its wanted heading: the heading's step divided by
// the divisor is taken off the ship's velocity. A wanted heading outside
// 1..48 pushes nothing.
void ThrustEnemy(Game& g, std::int32_t j, std::int32_t divisor);

// The thirteen radio lines a locked-on ship may send (r = 1..13), as they
// follow "[s" and the slot number. Line RadioLineHostile turns the ship hostile.
const char* RadioLineEnding(std::int32_t r);
constexpr std::int32_t RadioLineCount = 13;
constexpr std::int32_t RadioLineHostile = 7;

// The model of a hunter that comes from far out and never wanders or rests.
constexpr std::int16_t HeptazoidModel = 5;
// The model that answers the alert raised by damage to a peaceful ship.
constexpr std::int16_t AlertModel = 1;
// Explosion frames run 1..ExplosionLastFrame; frames past ExplosionDrawnFrames
// are not drawn.
constexpr std::int32_t ExplosionLastFrame = 49;
constexpr std::int32_t ExplosionDrawnFrames = 46;

} // namespace kestrov
