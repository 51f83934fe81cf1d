/*
 * Checks how firing sets up a shot and when it is refused. FireWeapon puts a shot in the lowest
 * free slot of g->Shots, placed from the flown ship's position and aimed along its heading, and
 * takes the gun's power from WeaponCharge. FireMissile first takes a missile unit out of cargo,
 * then fires. Each test builds a fresh game with MakeFlightGame, so no state passes between tests.
 */
#include "core/Firing.h"

#include "flight/ShipSystemsFixture.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

using namespace test;

TEST(FireWeapon, FromTheSpriteCentreLess4AlongTheHeadingUsingTheGunsPower)
{
    auto g = MakeFlightGame();
    Ship& ship = g->flown();
    ship.Heading = 13;
    ship.Target = TargetNone;
    ship.VelY = 3;
    ship.WeaponCharge = 50;
    FireWeapon(*g, 2); // Anaconda 50: power 2.5
    const Shot& s = g->Shots[0];
    EXPECT_EQ(s.Active, True16);
    // Both offsets are 12 for this ship model; the carrier test below shows model 4 firing from
    // 45.
    EXPECT_EQ(s.PosY, ship.PosY + 12);
    EXPECT_EQ(s.PosX, ship.PosX + 12);
    EXPECT_EQ(s.Kind, 2);
    EXPECT_EQ(s.Target, TargetNone);
    EXPECT_EQ(s.Heading, 13);
    EXPECT_EQ(s.WantedHeading, 13);
    EXPECT_EQ(s.VelY, 1); // the table row only: an energy shot ignores the ship's drift
    EXPECT_EQ(s.VelX, 10);
    // 50 less the power 2.5 leaves 47.5, and the shields stay at 100, so firing draws only on the
    // charge.
    EXPECT_DOUBLE_EQ(ship.WeaponCharge, 47.5);
    EXPECT_EQ(ship.Shields, 100);
}

TEST(FireWeapon, TheCarrierFiresFrom45AndAHeavyGunLeavesTheChargeBelowZero)
{
    auto g = MakeFlightGame();
    Ship& ship = g->flown();
    ship.Model = 4;
    ship.WeaponCharge = 2.0;
    FireWeapon(*g, 5); // Cobra 180: power 9.8
    EXPECT_EQ(g->Shots[0].PosY, ship.PosY + 45);
    // A charge of 2.0 is enough to fire, but the shot costs 9.8 and leaves -7.8, which is under
    // the 2.0 the refusal cases need, so the second call makes no shot.
    EXPECT_DOUBLE_EQ(ship.WeaponCharge, 2.0 - 9.8);
    FireWeapon(*g, 5);
    EXPECT_EQ(g->Shots[1].Active, False16);
}

TEST(FireWeapon, AMissileAddsTheShipsVelocityAndKeepsTheWantedHeadingForATarget)
{
    auto g = MakeFlightGame();
    Ship& ship = g->flown();
    ship.Heading = 1;
    ship.VelY = 2;
    ship.VelX = -1;
    ship.Target = EnemyTargetBase + 3;
    ship.WeaponCharge = 40;
    g->Shots[0].WantedHeading = 17;
    FireWeapon(*g, WeaponMissile);
    const Shot& s = g->Shots[0];
    // The ship's VelY 2 and VelX -1 are added to the missile's speeds, and the charge stays at 40:
    // a missile draws no charge.
    EXPECT_EQ(s.VelY, 12);
    EXPECT_EQ(s.VelX, -1);
    EXPECT_EQ(s.Target, EnemyTargetBase + 3);
    // The slot's WantedHeading of 17, set before firing, is kept because the ship has a target.
    EXPECT_EQ(s.WantedHeading, 17);
    EXPECT_EQ(ship.WeaponCharge, 40);
}

struct RefusalCase {
    double charge;
    double shields;
    bool fires;
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, ChargeAndShields)
{
    const RefusalCase& c = GetParam();
    auto g = MakeFlightGame();
    g->flown().WeaponCharge = c.charge;
    g->flown().Shields = c.shields;
    FireWeapon(*g, WeaponMissile);
    EXPECT_EQ(g->Shots[0].Active == True16, c.fires);
}

// These are the bounds: a charge of exactly 2.0 fires and 1.99 does not, and shields must be above
// zero, so 0 and -3 refuse.
INSTANTIATE_TEST_SUITE_P(Cases, Refusal,
                         testing::Values(RefusalCase{2.0, 50, true}, RefusalCase{1.99, 50, false},
                                         RefusalCase{50, 0, false}, RefusalCase{50, 0.01, true},
                                         RefusalCase{50, -3, false}));

TEST(FireWeapon, TakesTheLowestFreeSlotAndNothingWhenAll31Fly)
{
    auto g = MakeFlightGame();
    g->flown().WeaponCharge = 1000;
    for (std::int32_t i = 0; i < ShotCount; ++i)
        g->Shots[i].Active = True16;
    g->Shots[7].Active = False16;
    FireWeapon(*g, 1);
    EXPECT_EQ(g->Shots[7].Active, True16);
    const double charge = g->flown().WeaponCharge;
    FireWeapon(*g, 1);
    // With all 31 slots taken, the second call changes nothing, not even the charge.
    EXPECT_EQ(g->flown().WeaponCharge, charge);
}

TEST(FireMissile, TakesTheFirstMissileUnitEvenWhenTheLaunchIsRefused)
{
    auto g = MakeFlightGame();
    Ship& ship = g->flown();
    ship.Cargo[0].Item = 4;
    ship.Cargo[1].Item = CommodityMissile;
    ship.Cargo[2].Item = CommodityMissile;
    const double mass = ship.Mass;
    ship.WeaponCharge = 1.5; // refused
    FireMissile(*g);
    EXPECT_EQ(g->Shots[0].Active, False16);
    EXPECT_EQ(ship.Cargo[0].Item, 4);
    EXPECT_EQ(ship.Cargo[1].Item, CargoEmpty);
    EXPECT_EQ(ship.Cargo[2].Item, CommodityMissile);
    // The unit and its 20000 of mass go even though the charge of 1.5 refuses the launch; the
    // missile in Cargo[2] is left.
    EXPECT_EQ(ship.Mass, mass - 20000);

    ship.WeaponCharge = 50;
    FireMissile(*g);
    EXPECT_EQ(g->Shots[0].Active, True16);
    EXPECT_EQ(g->Shots[0].Kind, WeaponMissile);
    EXPECT_EQ(ship.Cargo[2].Item, CargoEmpty);
    EXPECT_EQ(ship.Mass, mass - 40000);

    FireMissile(*g); // none left: nothing at all
    EXPECT_EQ(g->Shots[1].Active, False16);
    EXPECT_EQ(ship.Mass, mass - 40000);
}

} // namespace
} // namespace kestrov
