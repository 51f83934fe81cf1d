/*
 * Tests UpdateShots, which moves the player's shots, ages them, and resolves what they hit. Each
 * test builds a flight game, fills shot slots with FlyingShot and enemy slots with LiveEnemy, and
 * queues the random draws the hit code will take. It then runs one or more updates. The draw lists
 * imply the order: a die roll for damage, then a reaction roll only when the enemy survives. A
 * colliding enemy shot takes no draw.
 */
#include "flight/PlayerShots.h"

#include "core/Headings.h"
#include "flight/EnemiesFixture.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

using namespace test;

// A shot in flight in slot i at (x, y), at rest, without a target.
Shot& FlyingShot(Game& g, std::int32_t i, std::int32_t kind, double x, double y)
{
    Shot& s = g.Shots[i];
    // Clearing the slot first stops age or velocity from an earlier test state carrying over.
    // Heading and WantedHeading are both 1, so a missile does not turn.
    s = Shot{};
    s.Active = True16;
    s.Kind = kind;
    s.PosX = x;
    s.PosY = y;
    s.Heading = 1;
    s.WantedHeading = 1;
    s.Target = TargetNone;
    return s;
}

TEST(UpdateShots, EnergyShotsMoveWithTheShipMissilesWithTheWorld)
{
    auto g = MakeFlightGame();
    g->flown().VelY = 2;
    g->flown().VelX = -1;
    Shot& bolt = FlyingShot(*g, 0, 3, 300, 300);
    bolt.VelY = 10;
    Shot& missile = FlyingShot(*g, 1, WeaponMissile, 300, 300);
    missile.VelY = 10;
    UpdateShots(*g);
    // The energy bolt moves only by its own velocity, 300 - 10 = 290, and ignores the ship's VelX
    // of -1. The missile adds the ship's velocity: 300 - 10 + 2 = 292 and 300 - 0 - 1 = 299.
    EXPECT_EQ(bolt.PosY, 290);
    EXPECT_EQ(bolt.PosX, 300);
    // Missile: moved by -velocity + the ship's velocity, then pushed by an
    // eighteenth of heading 1's step for the next update.
    EXPECT_EQ(missile.PosY, 292);
    EXPECT_EQ(missile.PosX, 299);
    // A growth of 10/18 means heading 1's step is 10 along Y.
    EXPECT_DOUBLE_EQ(missile.VelY, 10 + 10 / 18.0);
}

TEST(UpdateShots, AnEnergyShotLives25UpdatesAMissile205)
{
    for (const std::int32_t kind : {3, WeaponMissile}) {
        auto g = MakeFlightGame();
        Shot& s = FlyingShot(*g, 4, kind, 300, 300);
        const int life = kind == WeaponMissile ? 205 : 25;
        // After life - 1 updates the shot is still active with Age equal to life. The next update
        // turns it off and leaves Age at 1.
        for (int update = 1; update < life; ++update)
            UpdateShots(*g);
        EXPECT_EQ(s.Active, True16);
        EXPECT_EQ(s.Age, life);
        UpdateShots(*g);
        EXPECT_EQ(s.Active, False16);
        EXPECT_EQ(s.Age, 1);
    }
}

TEST(UpdateShots, TheLidarDotOnlyOnLidarTicks)
{
    auto g = MakeFlightGame();
    g->LidarBuffer.fill(Qt::black);
    // x = 50 + (392 - 100 - 192) / 70 = 51.43: pixel 51.
    FlyingShot(*g, 0, 2, 392, 292);
    g->TickPhase = 3;
    UpdateShots(*g);
    // On y the same rule gives 50 + (292 - 100 - 192) / 70 = 50. Tick phase 3 draws nothing, and
    // only phase 0 paints the dot in colour (220, 220, 20).
    EXPECT_EQ(g->LidarBuffer.pixel(51, 50), qRgb(0, 0, 0));
    g->TickPhase = 0;
    UpdateShots(*g);
    EXPECT_EQ(g->LidarBuffer.pixel(51, 50), qRgb(220, 220, 20));
}

struct TurnCase {
    int heading;
    int wanted;
    std::vector<int> headings;
};

class MissileTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(MissileTurn, OneStepPerUpdateTheShortWay)
{
    const TurnCase& c = GetParam();
    auto g = MakeFlightGame();
    Shot& s = FlyingShot(*g, 0, WeaponMissile, 300, 300);
    s.Heading = c.heading;
    s.WantedHeading = c.wanted;
    for (const int want : c.headings) {
        UpdateShots(*g);
        EXPECT_EQ(s.Heading, want);
    }
}

// There are 48 headings. From 5 to 45 the short way runs down through 1 and wraps to 48, taking 8
// steps instead of 40. Once the heading is reached it stays put. A wanted heading of 0 is no
// heading, so from 40 it climbs and from 10 it falls.
INSTANTIATE_TEST_SUITE_P(Cases, MissileTurn,
                         testing::Values(TurnCase{5, 45, {4, 3, 2, 1, 48, 47, 46, 45, 45}},
                                         TurnCase{45, 5, {46, 47, 48, 1, 2, 3, 4, 5, 5}},
                                         TurnCase{30, 20, {29, 28, 27}},
                                         // A slot whose wanted heading was never set keeps turning.
                                         TurnCase{40, 0, {41, 42}}, TurnCase{10, 0, {9, 8}}));

TEST(UpdateShots, AMissileHomesOnItsEnemySlotAndOnAPlanetsCorner)
{
    auto g = MakeFlightGame();
    LiveEnemy(*g, 6, 0, 300, 600);
    Shot& s = FlyingShot(*g, 0, WeaponMissile, 300, 300);
    s.Target = EnemyTargetBase + 6;
    UpdateShots(*g);
    // The aim point is the enemy's position plus 16 on each axis: 600 becomes 616 and 300 becomes
    // 316. GetHeadingToPoint takes y before x.
    EXPECT_EQ(s.TargetY, 616);
    EXPECT_EQ(s.TargetX, 316);
    EXPECT_EQ(s.WantedHeading, GetHeadingToPoint(300, 300, 616, 316));

    s.Target = 3;
    // The expected planet heading is taken from the position less one step of the missile's own
    // velocity.
    const double y = s.PosY - s.VelY;
    const double x = s.PosX - s.VelX;
    UpdateShots(*g);
    EXPECT_EQ(s.WantedHeading, GetHeadingToPoint(y, x, g->Planets[3].PosY, g->Planets[3].PosX));
}

TEST(UpdateShots, ATargetCodePastItsTableLeavesTheWantedHeading)
{
    // Codes past the planet, enemy or pod tables must neither throw nor change either heading.
    for (const std::int32_t target : {40 + 5, 600, EnemyTargetBase + 91, 998, PodTargetBase + 3}) {
        auto g = MakeFlightGame();
        Shot& s = FlyingShot(*g, 0, WeaponMissile, 300, 300);
        s.Target = target;
        s.WantedHeading = 20;
        s.Heading = 20;
        EXPECT_NO_THROW(UpdateShots(*g)) << target;
        EXPECT_EQ(s.WantedHeading, 20) << target;
        EXPECT_EQ(s.Heading, 20) << target;
    }
}

// ---- Hits ------------------------------------------------------------------------------

struct HullCase {
    double dy, dx;
    bool hit;
};

class HullBox : public testing::TestWithParam<HullCase> {};

TEST_P(HullBox, Borders)
{
    const HullCase& c = GetParam();
    auto g = MakeFlightGame();
    ScriptDraws(*g, {0.0f, 0.0f});
    Enemy& e = LiveEnemy(*g, 2, 0, 300, 300);
    Shot& s = FlyingShot(*g, 0, 1, 300 + c.dx, 300 + c.dy);
    UpdateShots(*g);
    EXPECT_EQ(s.Active == False16, c.hit);
    EXPECT_EQ(e.Strength < 120, c.hit);
}

// dy and dx offset the shot from the enemy. The y edges count as hits, from -6 through 36, while
// the x edges do not: -4 and 36 miss but -3.9 and 35.9 hit. A hit is checked by the shot going
// inactive and by strength falling below its start of 120.
INSTANTIATE_TEST_SUITE_P(Cases, HullBox,
                         testing::Values(HullCase{-6, 0, true}, HullCase{36, 0, true}, HullCase{-6.5, 0, false},
                                         HullCase{36.5, 0, false}, HullCase{0, -4, false}, HullCase{0, -3.9, true},
                                         HullCase{0, 36, false}, HullCase{0, 35.9, true}));

struct DamageCase {
    std::int32_t kind;
    int die;
    std::int32_t damage;
};

class HitDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(HitDamage, DiePlusForceRoundedHalvesToEven)
{
    const DamageCase& c = GetParam();
    auto g = MakeFlightGame();
    ScriptDraws(*g, {DrawFor(c.die, 6), 0.0f});
    Enemy& e = LiveEnemy(*g, 2, 3, 300, 300);
    e.Strength = 400;
    FlyingShot(*g, 0, c.kind, 300, 300);
    UpdateShots(*g);
    EXPECT_EQ(e.Strength, 400 - c.damage);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitDamage,
                         testing::Values(DamageCase{1, 1, 2}, DamageCase{1, 2, 2}, DamageCase{1, 3, 4},
                                         DamageCase{1, 4, 4}, DamageCase{1, 5, 6}, DamageCase{1, 6, 6},
                                         DamageCase{5, 1, 19}, DamageCase{6, 6, 18}, // 18.5 to even
                                         DamageCase{WeaponMissile, 1, 251}, DamageCase{WeaponMissile, 6, 256}));

TEST(UpdateShots, AHitWithoutKillTargetsTheShipRaisesTheAlertAndTurnsItHostile)
{
    auto g = MakeFlightGame();
    // Die 1 (damage 2); reaction Int(120 x 5 x r) = 5: not 3, it turns.
    ScriptDraws(*g, {0.0f, 5.5f / 600});
    Enemy& e = LiveEnemy(*g, 12, 0, 300, 300);
    e.DestPlanet = 4;
    Shot& s = FlyingShot(*g, 0, 1, 300, 300);
    UpdateShots(*g);
    EXPECT_EQ(e.Strength, 118);
    // A surviving enemy starts hunting the player. The flown ship and the lidar hover both take it
    // as their target, and the NAV label shows its slot.
    EXPECT_EQ(e.DestPlanet, EnemyHunting);
    EXPECT_EQ(e.Heading, 1);
    EXPECT_EQ(g->EnemyAlert, 1);
    EXPECT_EQ(g->flown().Target, EnemyTargetBase + 12);
    EXPECT_EQ(g->LidarHover, EnemyTargetBase + 12);
    EXPECT_EQ(g->Cockpit.lblNAV, QStringLiteral("s12[INTERCEPT]"));
    EXPECT_EQ(s.Active, False16);
}

TEST(UpdateShots, TheReactionRollUsesTheStrengthBeforeTheHitAndExactly3KeepsTheCourse)
{
    auto g = MakeFlightGame();
    // Strength 2 before the hit: Int(2 x 5 x 0.35) = 3.
    ScriptDraws(*g, {0.0f, 0.35f});
    Enemy& e = LiveEnemy(*g, 12, 0, 300, 300);
    e.Strength = 2;
    e.DestPlanet = 4;
    FlyingShot(*g, 0, 1, 300, 300);
    UpdateShots(*g);
    EXPECT_EQ(e.Strength, 0); // equal damage does not kill
    EXPECT_EQ(e.Heading, 1);
    // A reaction of exactly 3 keeps the enemy's course. The ship still targets it, yet NAV stays
    // "[no target]".
    EXPECT_EQ(e.DestPlanet, 4);
    EXPECT_EQ(g->flown().Target, EnemyTargetBase + 12);
    EXPECT_EQ(g->Cockpit.lblNAV, QStringLiteral("[no target]"));
}

TEST(UpdateShots, AHunterOrHeptazoidHitRaisesNoAlert)
{
    for (const int model : {0, 5}) {
        auto g = MakeFlightGame();
        ScriptDraws(*g, {0.0f, 0.0f});
        Enemy& e = LiveEnemy(*g, 2, model, 300, 300);
        // Model 5 is given a planet as its destination and model 0 is already hunting; neither
        // raises the alert.
        e.DestPlanet = model == 5 ? 3 : EnemyHunting;
        FlyingShot(*g, 0, 1, 300, 300);
        UpdateShots(*g);
        EXPECT_EQ(g->EnemyAlert, 0);
    }
}

TEST(UpdateShots, AKillExplodesTheShipAndDropsItsPodAsTheNewTarget)
{
    auto g = MakeFlightGame();
    ScriptDraws(*g, {0.0f});
    Enemy& e = LiveEnemy(*g, 9, 2, 300, 280);
    e.Strength = 1;
    e.VelY = 1.5;
    e.VelX = -2.5;
    g->flown().Target = EnemyTargetBase + 9;
    FlyingShot(*g, 0, 1, 300, 280);
    UpdateShots(*g);
    EXPECT_EQ(e.Heading, 0);
    EXPECT_EQ(e.ExplodeFrame, 1);
    EXPECT_EQ(g->LidarHover, HoverNone);
    EXPECT_EQ(g->PodActive[9], 1);
    // The pod appears at the wreck's position less 100 on each axis (280 gives 180 and 300 gives
    // 200) and takes the wreck's velocity.
    EXPECT_EQ(g->PodY[9], 180);
    EXPECT_EQ(g->PodX[9], 200);
    EXPECT_EQ(g->PodVelY[9], 1.5);
    EXPECT_EQ(g->PodVelX[9], -2.5);
    const Ship& ship = g->flown();
    EXPECT_EQ(ship.Target, PodTargetBase + 9);
    EXPECT_EQ(g->Cockpit.lblNAV, QStringLiteral("Cargo"));
    EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{QStringLiteral("imlCargo"), 1}));
    EXPECT_EQ(ship.DestX, 200 - g->Planets[0].PosX - ship.PosY + 100);
    EXPECT_EQ(ship.DestY, 180 - g->Planets[0].PosY - ship.PosX + 100);
    // Only one draw is queued, because a kill takes no reaction roll.
    EXPECT_EQ(ship.TargetVelY, 2); // 1.5 to even
    EXPECT_EQ(ship.TargetVelX, -2); // -2.5 to even
}

TEST(UpdateShots, AStarKillerLeavesNoPodAndClearsTheTarget)
{
    auto g = MakeFlightGame();
    ScriptDraws(*g, {0.0f});
    Enemy& e = LiveEnemy(*g, 9, 1, 300, 280);
    e.Strength = 1;
    g->flown().Target = EnemyTargetBase + 9;
    FlyingShot(*g, 0, 1, 300, 280);
    UpdateShots(*g);
    EXPECT_EQ(e.Heading, 0);
    // Model 1 drops no pod, so the ship's target is cleared instead of moving to a pod.
    EXPECT_EQ(g->PodActive[9], 0);
    EXPECT_EQ(g->flown().Target, TargetNone);
}

TEST(UpdateShots, OneShotCanHitTwoOverlappingEnemies)
{
    auto g = MakeFlightGame();
    // The shot at (315, 315) lies inside both hull boxes. That uses three draws: one die for a,
    // which dies, then a die and a reaction for b, which loses 2 and ends at 118.
    ScriptDraws(*g, {0.0f, 0.0f, 0.0f});
    Enemy& a = LiveEnemy(*g, 3, 1, 300, 300);
    a.Strength = 1;
    Enemy& b = LiveEnemy(*g, 8, 0, 310, 310);
    FlyingShot(*g, 0, 1, 315, 315);
    UpdateShots(*g);
    EXPECT_EQ(a.Heading, 0);
    EXPECT_EQ(b.Strength, 118);
}

TEST(UpdateShots, AShotMeetingAnEnemyShotDestroysBothSilently)
{
    auto g = MakeFlightGame();
    // No draws are queued, because meeting an enemy shot takes none. The enemy shot is parked at y
    // -100 with no life left, and the enemy's strength stays at 120.
    ScriptDraws(*g); // no draws
    Enemy& e = LiveEnemy(*g, 3, 0, 600, 600);
    e.ShotLife = 4;
    e.ShotY = 300;
    e.ShotX = 300;
    Shot& s = FlyingShot(*g, 0, 1, 313.9, 306);
    UpdateShots(*g);
    EXPECT_EQ(s.Active, False16);
    EXPECT_EQ(e.ShotY, -100);
    EXPECT_EQ(e.ShotLife, 0);
    EXPECT_EQ(e.Strength, 120);

    e.ShotY = 300;
    // A second shot a tenth further along x, against the enemy shot put back at y 300, has to stay
    // active.
    Shot& miss = FlyingShot(*g, 1, 1, 314, 306);
    UpdateShots(*g);
    EXPECT_EQ(miss.Active, True16);
}

} // namespace
} // namespace kestrov
