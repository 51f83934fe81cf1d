#pragma once
// The flown ship's guns and guided missiles: launching a projectile into the
// pool of 31 shot slots that the player's shots share (UpdateShots moves
// them). Every refusal is silent.

#include <cstdint>

namespace kestrov {

class Game;

// One projectile of the weapon kind (WeaponMissile, or 1..7 an energy shot
// of Weapons(kind - 1)) into the lowest free shot slot, from the middle of
// the flown ship's sprite along its heading, homing on its target. Nothing
// with a weapon charge below MinFireCharge, with every slot in flight, or
// with the shields down. An energy shot uses its gun's power; a missile
// leaves with the ship's own velocity added.
void FireWeapon(Game& g, std::int32_t kind);

// Takes the first missile unit (commodity 9) out of the flown ship's hold and
// fires it. The unit is used up even when FireWeapon then refuses to fire;
// with no missile aboard nothing happens.
void FireMissile(Game& g);

// The weapon charge a shot needs (missiles too, though they use none).
constexpr double MinFireCharge = 2.0;

} // namespace kestrov
