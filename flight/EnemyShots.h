#pragma once
// The enemies' plasma shots: one per enemy slot, kept in its Enemy record.
// They hit only the flown ship: first its shields, then its hull.

#include <cstdint>

namespace kestrov {

class Game;

// The velocity of slot j's freshly fired shot: along the ship's heading (the
// negated step of Enemy.Heading).
void SetEnemyShotVelocity(Game& g, std::int32_t j);

// Once per tick, before the enemies move: every shot in flight moves by its
// own velocity, its ship's drift and the world's shift, is tested against
// the upper-left quarter of the flown ship's sprite (widened by 2 pixels),
// does its damage with the hit sound, is drawn, and ages; it is gone after
// its ninth update or the update in which it hit.
void MoveEnemyShots(Game& g);

// Updates of a shot's life: 1..EnemyShotLastLife, then 0.
constexpr std::int16_t EnemyShotLastLife = 9;

} // namespace kestrov
