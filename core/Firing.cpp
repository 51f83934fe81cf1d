/*
 * Launches the flown ship's shots. FireWeapon checks the charge, then looks for a free slot, then
 * checks the shields, and fills the slot from the ship's position, heading and target. FireMissile
 * takes a missile from the hold before calling it.
 */
#include "core/Firing.h"

#include "core/CargoHold.h"
#include "core/Game.h"
#include "core/Headings.h"
#include "core/ShipSprites.h"
#include "core/Sound.h"

namespace kestrov {

void FireWeapon(Game& g, std::int32_t kind)
{
    Ship& ship = g.flown();
    if (ship.WeaponCharge < MinFireCharge)
        return;
    std::int32_t slot = 0;
    // Finds the first slot not in flight: with slots 0 and 1 active, slot 2 is used.
    while (slot < ShotCount && g.Shots[slot].Active == True16)
        ++slot;
    if (slot == ShotCount)
        return;
    if (ship.Shields <= 0)
        return;

    Shot& shot = g.Shots[slot];
    shot.Active = True16;
    PlaySound(g, SoundShot);
    const double half = HalfSprite(g, ship);
    shot.PosY = half + ship.PosY - 4;
    shot.PosX = half + ship.PosX - 4;
    shot.Kind = kind;
    shot.Target = ship.Target;
    shot.Heading = ship.Heading;
    if (shot.Target == TargetNone)
        shot.WantedHeading = ship.Heading;
    // A heading outside 1..HeadingCount sets no velocity, so the slot keeps the velocity it
    // already held.
    if (ship.Heading >= 1 && ship.Heading <= HeadingCount) {
        const HeadingStep& step = HeadingStepOf(ship.Heading);
        shot.VelY = step.dy;
        shot.VelX = step.dx;
    }
    // Other kinds index Weapons by kind minus one: kind 3 draws Weapons[2].PowerUsage from the
    // charge.
    if (kind == WeaponMissile) {
        shot.VelY += ship.VelY;
        shot.VelX += ship.VelX;
    } else if (g.Weapons.contains(kind - 1)) {
        // Not clamped: a heavy gun can leave the charge below zero.
        ship.WeaponCharge -= g.Weapons[kind - 1].PowerUsage;
    }
}

void FireMissile(Game& g)
{
    if (CountCargoItem(g, CommodityMissile, g.CurShip) == 0)
        return;
    UnloadCargo(g, CommodityMissile, g.CurShip);
    FireWeapon(g, WeaponMissile);
}

} // namespace kestrov
