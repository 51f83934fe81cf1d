/*
 * Tests for DoEnemies that run one pass over all enemy slots at a time, with every random draw
 * supplied in order by a script. Each test builds a game with MakeFlightGame, puts a script in
 * place with ScriptDraws, places ships with LiveEnemy, queues the draws of one pass with PushTick,
 * then calls DoEnemies. It then checks slot fields, the cockpit and message text, and pixels in
 * the view or lidar buffer. Checking that remaining() is zero pins down how many draws each slot
 * takes and in what order, so a change to the order of rolls breaks these tests.
 */
#include "flight/EnemiesFixture.h"


#include <gtest/gtest.h>

#include <cmath>

namespace kestrov {
namespace {

using namespace test;

// A draw that misses every roll of the enemies.
constexpr float Quiet = 0.1f;

// ---- Spawning -----------------------------------------------------------------------

TEST(EnemySpawn, AFreeSlotRollsEveryTickAndStaysFreeOnAMiss)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    PushTick(script, {});
    DoEnemies(*g);
    // An empty map gives each slot a single 0.5 draw; using them all, and no more, shows that each
    // free slot rolls exactly once per pass.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.drawsTaken(), static_cast<std::size_t>(EnemyCount));
    for (std::int32_t j = 0; j < EnemyCount; ++j)
        EXPECT_EQ(g->Enemies[j].Heading, 0);
}

// One spawn outcome: the draws that follow the hit spawn roll, and the position, destination and
// model the new ship should get.
struct SpawnCase {
    std::vector<float> draws; // after the spawn roll
    std::int16_t planet;      // where it appears (-1: far out)
    std::int16_t dest;
    std::int16_t model;
};

class Spawn : public testing::TestWithParam<SpawnCase> {};

TEST_P(Spawn, PlacesTheShipAndRollsItsModelAndMood)
{
    const SpawnCase& c = GetParam();
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    // The draw that makes the spawn roll hit comes first, so each case lists only the draws after
    // it.
    std::vector<float> draws{DrawFor(1, 1214)};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    // Only slot 3 gets these draws; every other slot misses with 0.5 and stays free.
    PushTick(script, {{3, draws}});
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);

    const Enemy& e = g->Enemies[3];
    // Every new ship has heading 24 and friction 4, with no live shot and no velocity, whatever
    // the draws were.
    EXPECT_EQ(e.Heading, 24);
    EXPECT_EQ(e.Friction, 4);
    EXPECT_EQ(e.ShotLife, 0);
    EXPECT_EQ(e.VelY, 0);
    EXPECT_EQ(e.VelX, 0);
    EXPECT_EQ(e.Model, c.model);
    EXPECT_EQ(e.DestPlanet, c.dest);
    // A ship at a planet appears 137 past that planet's corner on both axes; the far-out case
    // appears at (-12000, -12000).
    if (c.planet >= 0) {
        EXPECT_EQ(e.PosY, g->Planets[c.planet].PosY + 137);
        EXPECT_EQ(e.PosX, g->Planets[c.planet].PosX + 137);
    } else {
        EXPECT_EQ(e.PosY, -12000);
        EXPECT_EQ(e.PosX, -12000);
    }
    // Indexed by model. No case expects model 4, because the Carrier roll is expected to fly as
    // model 0, so the 0 in that position is never looked up.
    const std::int32_t maxHull[] = {120, 340, 280, 485, 0, 140};
    EXPECT_EQ(e.Strength, maxHull[c.model]);
    EXPECT_EQ(e.StrengthMax, maxHull[c.model]);
    // Model 0 does 0.5 damage per shot; the other models spawned here do 1.2.
    EXPECT_DOUBLE_EQ(e.ShotDamage, c.model == 0 ? 0.5 : 1.2);
}

// Draws after the spawn roll: planet, near-home roll [, near-home planet],
// hostile roll, model, Heptazoid roll.
INSTANTIATE_TEST_SUITE_P(
    Cases, Spawn,
    testing::Values(
        // Planet 17 of 0..39; a peaceful model 2 heading home.
        SpawnCase{{DrawFor(17, 40, 0), Quiet, Quiet, DrawFor(2, 5, 0), Quiet}, 17, 0, 2},
        // The 1-in-3 roll: planet 3 of 0..4 instead; the hostile roll hits.
        SpawnCase{{DrawFor(30, 40, 0), DrawFor(2, 3), DrawFor(3, 5, 0), DrawFor(2, 314), DrawFor(1, 5, 0), Quiet},
                  3, EnemyHunting, 1},
        // Model roll 4, the Carrier, flies as model 0.
        SpawnCase{{DrawFor(5, 40, 0), Quiet, Quiet, DrawFor(4, 5, 0), Quiet}, 5, 0, 0},
        SpawnCase{{DrawFor(5, 40, 0), Quiet, Quiet, DrawFor(3, 5, 0), Quiet}, 5, 0, 3},
        // The rare Heptazoid hunts from far out, whatever planet was drawn.
        SpawnCase{{DrawFor(5, 40, 0), Quiet, Quiet, DrawFor(2, 5, 0), DrawFor(2, 134)}, -1, EnemyHunting, 5}));

TEST(EnemySpawn, AnExplodingFreeSlotRollsButDoesNotSpawnUntilTheBlastIsOver)
{
    auto g = MakeFlightGame();
    // One frame before the last, so the slot still counts as exploding during this pass.
    g->Enemies[4].ExplodeFrame = 48;
    auto& script = ScriptDraws(*g);
    PushTick(script, {{4, {DrawFor(1, 1214)}}});
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(g->Enemies[4].Heading, 0);
    // The spawn roll took its draw and hit, but the slot stays free (heading 0) while the blast
    // goes on.
    EXPECT_EQ(g->Enemies[4].ExplodeFrame, 49);

    // The last frame runs out before the roll of the same pass.

    PushTick(script, {{4, {DrawFor(1, 1214), DrawFor(9, 40, 0), Quiet, Quiet, DrawFor(0, 5, 0), Quiet}}});
    // Frame 49 runs out first, so the hit roll in this same pass spawns a ship at planet 9.
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(g->Enemies[4].Heading, 24);
}

// ---- Explosions ------------------------------------------------------------------------

TEST(EnemyExplosion, IsDrawnUpAndLeftOfTheWreckAndDriftsWithIt)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Enemy& e = g->Enemies[0];
    e.ExplodeFrame = 8;
    e.PosY = e.PosX = 200;
    // VelY 3 moves the wreck from 200 to 203 in one pass.
    e.VelY = 3;
    QImage& view = g->viewBuffer();
    view.fill(Qt::black);
    PushTick(script, {});
    DoEnemies(*g);
    EXPECT_EQ(e.ExplodeFrame, 9);
    EXPECT_EQ(e.PosY, 203);
    EXPECT_TRUE(AnyLitPixel(view, 203 - 24, 200 - 24, 72, 72));
    // Every row above 203 - 24 stays black, so the blast is drawn from the drifted position, not
    // from where it started.
    EXPECT_FALSE(AnyLitPixel(view, 0, 0, view.width(), 203 - 24));
}

TEST(EnemyExplosion, FramesPast46AreNotDrawnAndAfter49TheSlotIsQuiet)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Enemy& e = g->Enemies[0];
    // Three passes go 47 to 48, 48 to 49, then 49 to 0. Nothing is drawn in any of them, and the
    // slot is free again after the last.
    e.ExplodeFrame = 47;
    e.PosY = e.PosX = 200;
    QImage& view = g->viewBuffer();
    for (const int next : {48, 49, 0}) {
        view.fill(Qt::black);
        PushTick(script, {});
        DoEnemies(*g);
        EXPECT_EQ(e.ExplodeFrame, next);
        EXPECT_FALSE(AnyLitPixel(view, 0, 0, view.width(), view.height()));
    }
    EXPECT_EQ(script.remaining(), 0u);
}

TEST(EnemyExplosion, IsNotDrawnNearTheRightAndBottomEdgesButStillRuns)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Enemy& e = g->Enemies[0];
    e.ExplodeFrame = 10;
    e.PosY = 300;
    // The blast sits 20 inside the right edge, so it is not drawn. Its frame counter still
    // advances.
    e.PosX = g->ViewSize - 20; // not strictly inside
    QImage& view = g->viewBuffer();
    view.fill(Qt::black);
    PushTick(script, {});
    DoEnemies(*g);
    EXPECT_EQ(e.ExplodeFrame, 11);
    EXPECT_FALSE(AnyLitPixel(view, 0, 0, view.width(), view.height()));
}

// ---- Steering and thrust -------------------------------------------------------------------

TEST(ThrustEnemy, PushesAlongTheWantedHeadingByTheDivisor)
{
    auto g = MakeFlightGame();
    Enemy& e = g->Enemies[2];
    // Heading 13's step is (1, 10). Divisor 4 takes a quarter of it off the velocity, giving -0.25
    // and -2.5.
    e.WantedHeading = 13; // (1, 10)
    ThrustEnemy(*g, 2, 4);
    EXPECT_DOUBLE_EQ(e.VelY, -0.25);
    EXPECT_DOUBLE_EQ(e.VelX, -2.5);
    e.WantedHeading = 0;
    // Heading 0 adds nothing, so VelY stays at -0.25.
    ThrustEnemy(*g, 2, 4);
    EXPECT_DOUBLE_EQ(e.VelY, -0.25);
}

// One thrust case: a ship straight above its destination, with the divisor the thrust should use.
struct BandCase {
    double d;      // distance straight down to the destination
    bool hunting;
    int model;
    int divisor;   // 0: no thrust
};

class Band : public testing::TestWithParam<BandCase> {};

// A ship facing straight down (heading 24) at distance d above its
// destination point.
TEST_P(Band, ThrustByDistance)
{
    const BandCase& c = GetParam();
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Enemy& e = LiveEnemy(*g, 5, c.model, 0, 0);
    // A hunter steers for the flown ship. Below 100 it would be in firing range, so a live shot is
    // given to keep it from firing and only thrust is measured.
    if (c.hunting) {
        e.DestPlanet = EnemyHunting;
        Ship& ship = g->flown();
        // The flown ship straight below, out of the fire zone.
        e.PosX = ship.PosX;
        e.PosY = ship.PosY - c.d;
        if (c.d < 100)
            e.ShotLife = 5;
    } else {
        e.DestPlanet = 7;
        // A trader's destination point is 125 past the planet's corner on both axes.
        e.PosX = g->Planets[7].PosX + 125;
        e.PosY = g->Planets[7].PosY + 125 - c.d;
    }
    e.Heading = 24;
    const double y0 = e.PosY;
    // Slot 5 takes two draws, wander then rest, and both miss.
    PushTick(script, {{5, {Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(e.WantedHeading, 24);
    // Heading 24's step is (-10, 0): thrust adds 10 / divisor downwards.
    const double want = c.divisor == 0 ? 0 : 10.0 / c.divisor;
    EXPECT_DOUBLE_EQ(e.VelY, want);
    EXPECT_DOUBLE_EQ(e.VelX, 0);
    // PosY is unchanged because the velocity started at zero and the new thrust does not move the
    // ship within this pass.
    EXPECT_DOUBLE_EQ(e.PosY, y0);
}

// Neighbouring cases sit just either side of a distance edge, and the model changes which divisor
// a band uses. Example: 139.5 gives model 2 divisor 14, 140 gives divisor 12, and under 20 there
// is no thrust.
INSTANTIATE_TEST_SUITE_P(
    Travelling, Band,
    testing::Values(BandCase{19.5, false, 0, 0}, BandCase{20, false, 0, 16}, BandCase{139.5, false, 2, 14},
                    BandCase{140, false, 2, 12}, BandCase{300, false, 0, 14}, BandCase{300.5, false, 0, 0},
                    BandCase{301, false, 1, 13}, BandCase{2000, false, 0, 14}, BandCase{2000.5, false, 0, 0},
                    BandCase{2001, false, 3, 7}, BandCase{10000, false, 0, 10}, BandCase{10001, false, 0, 0},
                    BandCase{10001.5, false, 0, 6}));
// The same edges for a hunter. A model 5 hunter far off thrusts at divisor 1, the full step of its
// heading.
INSTANTIATE_TEST_SUITE_P(
    Hunting, Band,
    testing::Values(BandCase{19.5, true, 0, 0}, BandCase{20, true, 0, 14}, BandCase{139.5, true, 3, 11},
                    BandCase{300, true, 1, 13}, BandCase{300.5, true, 0, 0}, BandCase{10001.5, true, 5, 1},
                    BandCase{20000, true, 5, 1}));

TEST(EnemySteering, ArrivalWithin19StopsTheShipAndDrawsANewDestinationInOrder)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Enemy& e = LiveEnemy(*g, 5, 0, 0, 0);
    e.DestPlanet = 7;
    e.PosX = g->Planets[7].PosX + 125;
    // A distance of 19 is under 20, so the ship arrives this pass.
    e.PosY = g->Planets[7].PosY + 125 - 19;
    e.Heading = 24;
    e.VelY = 0.2;
    // Locking the flown ship onto slot 5 makes the cockpit NAV label show that slot's new
    // destination.
    g->flown().Target = EnemyTargetBase + 5;
    // Wander, then the arrival's planet with its 1-in-3 roll and planet 0..4,
    // then the rest draw.
    PushTick(script, {{5, {Quiet, DrawFor(20, 40, 0), DrawFor(2, 3), DrawFor(4, 5, 0), Quiet}}});
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);
    // Planet 20 was drawn, but the 1-in-3 roll hit, so planet 4 of 0..4 replaces it. The arrival
    // also clears VelY of 0.2.
    EXPECT_EQ(e.DestPlanet, 4);
    EXPECT_EQ(e.VelY, 0);
    EXPECT_EQ(e.VelX, 0);
    EXPECT_EQ(g->Cockpit.lblNAV, QStringLiteral("s5[") + g->Planets[4].Name + QStringLiteral("]"));
}

TEST(EnemySteering, AShipStillTurningNeitherThrustsNorArrives)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Enemy& e = LiveEnemy(*g, 5, 0, 0, 0);
    e.DestPlanet = 7;
    e.PosX = g->Planets[7].PosX + 125;
    e.PosY = g->Planets[7].PosY + 125 - 10;
    // Wanted heading is 24 (straight down). At heading 20 the ship only turns one step, to 21: it
    // is 10 away but neither arrives nor thrusts.
    e.Heading = 20;
    PushTick(script, {{5, {Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_EQ(e.DestPlanet, 7);
    EXPECT_EQ(e.VelY, 0);
    EXPECT_EQ(e.Heading, 21);
}

// A starting velocity on both axes and what it should be after one pass.
struct DampCase {
    double v;
    double want;
};

class Damping : public testing::TestWithParam<DampCase> {};

// Friction 4 damps by 4 / 12 in single precision, with two separate tests.
TEST_P(Damping, TwoTestsPerAxis)
{
    const DampCase& c = GetParam();
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Enemy& e = LiveEnemy(*g, 5, 0, 0, 0);
    e.DestPlanet = 0;
    e.PosX = g->Planets[0].PosX + 125;
    e.PosY = g->Planets[0].PosY + 125 - 5000;
    // Heading 10 while wanting 24 keeps the ship turning, so only friction acts on the velocity.
    e.Heading = 10; // turning: no thrust this tick
    e.VelY = c.v;
    e.VelX = c.v;
    PushTick(script, {{5, {Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_DOUBLE_EQ(e.VelY, c.want);
    EXPECT_DOUBLE_EQ(e.VelX, c.want);
}

// The ratio is computed in float and then widened, so the expected values match single-precision
// damping exactly.
const double F = static_cast<double>(4.0f / 12.0f); // 0.3333333432674408
INSTANTIATE_TEST_SUITE_P(Cases, Damping,
                         testing::Values(DampCase{2, 2 - F}, DampCase{-2, -2 + F}, DampCase{0, 0},
                                         // A small positive drift is pushed below 0 and raised back.
                                         DampCase{0.25, 0.25 - F + F},
                                         // A small negative drift turns positive.
                                         DampCase{-0.25, -0.25 + F}));

// The wanted heading, the current heading, and the heading after one pass.
struct TurnCase {
    int wanted;
    int heading;
    int next;
};

class EnemyTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(EnemyTurn, OneStepTheShortWayAcrossTheSeam)
{
    const TurnCase& c = GetParam();
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Enemy& e = LiveEnemy(*g, 5, 0, 0, 0);
    // The flown ship far off in the middle of the wanted heading's sector.
    e.DestPlanet = EnemyHunting;
    e.ShotLife = 3;
    const Ship& ship = g->flown();
    // Each of the 48 sectors is 7.5 degrees. Adding 3.75 puts the flown ship at the middle of
    // sector (wanted - 1), 2000 away, with cosine going to Y and sine to X.
    const double a = (7.5 * (c.wanted - 1) + 3.75) * 3.14159265358979 / 180;
    e.PosY = ship.PosY + std::cos(a) * 2000;
    e.PosX = ship.PosX + std::sin(a) * 2000;
    e.Heading = static_cast<std::int16_t>(c.heading);
    PushTick(script, {{5, {Quiet, Quiet}}});
    DoEnemies(*g);
    // ASSERT rather than EXPECT, because the turn check only makes sense if the wanted heading
    // came out as planned.
    ASSERT_EQ(e.WantedHeading, c.wanted);
    EXPECT_EQ(e.Heading, c.next);
}

// Turns take the shorter way round the 48 headings. From 5 to 40, going down through 1 and 48
// takes 13 steps against 35 going up, so the next heading is 4. From 1, one step down wraps to 48.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyTurn,
                         testing::Values(TurnCase{40, 5, 4}, TurnCase{40, 1, 48}, TurnCase{5, 40, 41},
                                         TurnCase{5, 48, 1}, TurnCase{30, 20, 21}, TurnCase{20, 30, 29},
                                         TurnCase{24, 24, 24}));

TEST(EnemySpeed, ClampedAfterTheThrustOfTheSameTick)
{
    for (const bool hunting : {false, true}) {
        auto g = MakeFlightGame();
        auto& script = ScriptDraws(*g);
        Enemy& e = LiveEnemy(*g, 5, 0, 0, 0);
        e.DestPlanet = hunting ? EnemyHunting : 0;
        e.ShotLife = 3;
        e.PosY = -50000;
        e.PosX = 5000;
        // Heading 9 means the ship is still turning and gets no thrust; the clamp alone changes
        // the velocity.
        e.Heading = 9; // turning: no thrust
        e.VelY = 500;
        e.VelX = -500;
        PushTick(script, {{5, {Quiet, Quiet}}});
        DoEnemies(*g);
        const double limit = hunting ? 160 : 30;
        // The 500 and -500 start values are clamped to 30 for a trader and to 160 for a hunter,
        // with the signs kept.
        EXPECT_EQ(e.VelY, limit);
        EXPECT_EQ(e.VelX, -limit);
    }
}

// ---- Resting and wandering ----------------------------------------------------------------

TEST(EnemyRest, AtRestAtItsDestinationOnPhase2ItPicksANewOneAndMayTurnHostile)
{
    for (const bool hostile : {false, true}) {
        auto g = MakeFlightGame();
        auto& script = ScriptDraws(*g);
        Enemy& e = LiveEnemy(*g, 5, 0, 0, 0);
        e.DestPlanet = 7;
        // The ship starts 20 right of and 15 above its destination point, inside the rest window.
        e.PosX = g->Planets[7].PosX + 125 + 20;
        e.PosY = g->Planets[7].PosY + 125 - 15;
        e.Heading = 1;
        e.VelY = -5; // any negative component passes; it drifts 20 up: 28 away, no arrival
        g->TickPhase = 2;
        g->flown().Target = EnemyTargetBase + 5;
        // Draws in order: wander (miss), the rest roll (hit), planet 33, the 1-in-3 roll (miss),
        // and the hostile roll, which hits only in the hostile round.
        PushTick(script, {{5, {Quiet, DrawFor(12, 823), DrawFor(33, 40, 0), Quiet,
                                hostile ? DrawFor(2, 154) : Quiet}}});
        DoEnemies(*g);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(e.DestPlanet, hostile ? EnemyHunting : 33);
        EXPECT_EQ(g->Cockpit.lblNAV, hostile ? QStringLiteral("s5[INTERCEPT]")
                                             : QStringLiteral("s5[") + g->Planets[33].Name + QStringLiteral("]"));
    }
}

TEST(EnemyRest, NeedsPhase2AndTheWindowAndIsNeverForAHeptazoid)
{
    struct Case {
        std::int32_t phase;
        double offset;
        int model;
    };
    // Each case breaks one condition: phase 3, an X offset of 21 (outside the window), or a model
    // 5 ship.
    for (const Case c : {Case{3, 0, 0}, Case{2, 21, 0}, Case{2, 0, 5}}) {
        auto g = MakeFlightGame();
        auto& script = ScriptDraws(*g);
        Enemy& e = LiveEnemy(*g, 5, c.model, 0, 0);
        e.DestPlanet = 7;
        e.PosX = g->Planets[7].PosX + 125 + c.offset;
        e.PosY = g->Planets[7].PosY + 125 - 20;
        e.Heading = 1;
        g->TickPhase = c.phase;
        // The rest draw is still taken in all three cases, but no planet draw follows it.
        PushTick(script, {{5, {Quiet, DrawFor(12, 823)}}});
        DoEnemies(*g);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(e.DestPlanet, 7);
    }
}

TEST(EnemyWander, TheRollGivesANewDestinationButNeverToAHeptazoid)
{
    for (const int model : {1, 5}) {
        auto g = MakeFlightGame();
        auto& script = ScriptDraws(*g);
        Enemy& e = LiveEnemy(*g, 5, model, -3000, -3000);
        e.DestPlanet = EnemyHunting;
        e.ShotLife = 2;
        // The wander roll hits. A model 1 ship then draws planet 8 and a missed 1-in-3 roll; a
        // Heptazoid takes no planet draws and keeps hunting.
        std::vector<float> draws{DrawFor(3, 8107)};
        if (model != 5)
            draws.insert(draws.end(), {DrawFor(8, 40, 0), Quiet});
        draws.push_back(Quiet);
        PushTick(script, {{5, draws}});
        DoEnemies(*g);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(e.DestPlanet, model == 5 ? EnemyHunting : 8);
    }
}

TEST(EnemyAlert, TheFirstLiveModel1ShipTurnsHostile)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    LiveEnemy(*g, 2, 0, -3000, -3000).DestPlanet = 3;
    LiveEnemy(*g, 6, 1, -3000, -3000).DestPlanet = 3;
    LiveEnemy(*g, 9, 1, -3000, -3000).DestPlanet = 3;
    // With the alert set, slots are scanned in order. The model 0 ship in slot 2 is passed over,
    // slot 6 turns hostile, slot 9 is left alone, and the alert is cleared.
    g->EnemyAlert = 1;
    PushTick(script, {{2, {Quiet, Quiet}}, {6, {Quiet, Quiet}}, {9, {Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_EQ(g->Enemies[2].DestPlanet, 3);
    EXPECT_EQ(g->Enemies[6].DestPlanet, EnemyHunting);
    EXPECT_EQ(g->Enemies[9].DestPlanet, 3);
    EXPECT_EQ(g->EnemyAlert, 0);
}

// ---- Firing -------------------------------------------------------------------------------------

TEST(EnemyFire, AHunterWithin100OnBothAxesFiresAlongItsHeading)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Ship& ship = g->flown();
    // The ship is 99.5 away in X and 60 in Y, so it is under 100 on both axes and fires.
    Enemy& e = LiveEnemy(*g, 5, 0, ship.PosX + 99.5, ship.PosY - 60);
    e.DestPlanet = EnemyHunting;
    e.Heading = 13;
    const double y = e.PosY, x = e.PosX;
    PushTick(script, {{5, {Quiet, Quiet, Quiet}}}); // give-up, wander, rest
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(e.ShotLife, 1);
    // The shot starts 12 past the corner in Y and 6 in X. Its velocity is heading 13's step (1,
    // 10) negated.
    EXPECT_EQ(e.ShotY, y + 12);
    EXPECT_EQ(e.ShotX, x + 6);
    EXPECT_EQ(e.ShotVelY, -1);
    EXPECT_EQ(e.ShotVelX, -10);
}

TEST(EnemyFire, ExactlyOneHundredAwayDoesNotFire)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Ship& ship = g->flown();
    // Exactly 100 in Y does not fire: the range check is strict.
    Enemy& e = LiveEnemy(*g, 5, 0, ship.PosX, ship.PosY - 100);
    e.DestPlanet = EnemyHunting;
    e.Heading = 24;
    PushTick(script, {{5, {Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(e.ShotLife, 0);
}

TEST(EnemyFire, TheGiveUpShotKeepsThePreviousShotsVelocity)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    Ship& ship = g->flown();
    Enemy& e = LiveEnemy(*g, 5, 0, ship.PosX + 50, ship.PosY + 50);
    e.DestPlanet = EnemyHunting;
    e.Heading = 13;
    e.ShotVelY = 7;
    e.ShotVelX = 8;
    // The give-up roll hits. The ship draws planet 22 with a missed 1-in-3 roll and fires once,
    // but the shot keeps the velocity (7, 8) it had before.
    PushTick(script, {{5, {DrawFor(3, 9107), DrawFor(22, 40, 0), Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(e.ShotLife, 1);
    EXPECT_EQ(e.DestPlanet, 22);
    EXPECT_EQ(e.ShotVelY, 7);
    EXPECT_EQ(e.ShotVelX, 8);
}

// ---- Lidar and radio ------------------------------------------------------------------------

TEST(EnemyLidar, BlipsRedForHuntersBlueForTraders)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    // Blips are drawn on phase 0. The trader is blue at (50, 50), and the hunter, 70 further
    // right, is red at (51, 50).
    g->TickPhase = 0;
    g->LidarBuffer.fill(Qt::black);
    // Blip (50 + (x - 100 - 248) / 70): x = 348 gives 50; x = 418 gives 51.
    LiveEnemy(*g, 1, 0, 348, 348).DestPlanet = 0;
    Enemy& hunter = LiveEnemy(*g, 2, 0, 418, 348);
    hunter.DestPlanet = EnemyHunting;
    hunter.ShotLife = 4;
    PushTick(script, {{1, {Quiet, Quiet}}, {2, {Quiet, Quiet}}});
    // The drift of this tick is nothing: the flown ship and enemies rest.
    DoEnemies(*g);
    EXPECT_EQ(g->LidarBuffer.pixel(50, 50), qRgb(100, 100, 255));
    EXPECT_EQ(g->LidarBuffer.pixel(51, 50), qRgb(255, 10, 10));
}

TEST(EnemyLidar, HoverSetsTheCodeAndPrintsTheLabelOnlyForATrader)
{
    for (const bool hunting : {false, true}) {
        auto g = MakeFlightGame();
        auto& script = ScriptDraws(*g);
        g->TickPhase = 0;
        g->LidarBuffer.fill(Qt::black);
        Enemy& e = LiveEnemy(*g, 1, 0, 348, 348);
        e.DestPlanet = hunting ? EnemyHunting : 2;
        e.ShotLife = 4;
        // The mouse at (51, 49) is close enough to the blip at (50, 50) to hover it.
        g->LidarMouseX = 51;
        g->LidarMouseY = 49;
        PushTick(script, {{1, {Quiet, Quiet}}});
        DoEnemies(*g);
        EXPECT_EQ(g->LidarHover, EnemyTargetBase + 1);
        // Hovering marks the blip in yellow for both hunters and traders. The 30 by 8 label to its
        // right appears only for a trader.
        EXPECT_EQ(g->LidarBuffer.pixel(48, 48), qRgb(255, 237, 96));
        // The label starts at the blip and runs right.
        EXPECT_EQ(AnyLitPixel(g->LidarBuffer, 53, 50, 30, 8), !hunting);
    }
}

TEST(EnemyRadio, ALockedOnShipTalksOneInItsRollAndLine7TurnsItHostile)
{
    for (const int line : {4, 7}) {
        auto g = MakeFlightGame();
        auto& script = ScriptDraws(*g);
        g->TickPhase = 0;
        Enemy& e = LiveEnemy(*g, 7, 0, 348, 348);
        e.DestPlanet = 2;
        e.ShotLife = 4; // no firing when line 7 turns it hostile
        g->flown().Target = EnemyTargetBase + 7;
        // Draws: the radio roll (hit), the line number, then wander and rest.
        PushTick(script, {{7, {DrawFor(2, 1996), DrawFor(line, 13), Quiet, Quiet}}});
        DoEnemies(*g);
        EXPECT_EQ(script.remaining(), 0u);
        // A blip the flown ship is locked onto is grey.
        EXPECT_EQ(g->LidarBuffer.pixel(48, 48), qRgb(70, 70, 70));
        // The message is "[s " and the slot number, followed by the ending of the line drawn.
        EXPECT_EQ(g->MessageQueue[0], line == 4 ? QStringLiteral("[s 7] Break your lock!")
                                                : QStringLiteral("[s 7] That's it; eat plasma!"));
        EXPECT_EQ(e.DestPlanet, line == 7 ? EnemyHunting : 2);
    }
}

TEST(EnemyRadio, TheThirteenLines)
{
    // Each ending starts with the "]" that closes the "[s n" prefix.
    EXPECT_STREQ(RadioLineEnding(1), "] Please deselect me, what did I ever do to you?");
    EXPECT_STREQ(RadioLineEnding(9), "] Uh oh..");
    EXPECT_STREQ(RadioLineEnding(12), "] I'll give you ten seconds to break that lock -- or else.");
    EXPECT_STREQ(RadioLineEnding(13), "] De-select me, and I will probably not kill you, ok?");
}

TEST(EnemyRadio, NoRollOutsideTheLidarTickOrWindow)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    g->TickPhase = 0;
    // A blip at 50 + 70 * 60 / 70 = 110 is outside the window, so only the wander and rest draws
    // are taken and no radio roll happens.
    LiveEnemy(*g, 7, 0, 348 + 70 * 60, 348).DestPlanet = 2; // blip x = 110
    g->flown().Target = EnemyTargetBase + 7;
    PushTick(script, {{7, {Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_EQ(script.remaining(), 0u);
}

// ---- Drawing ----------------------------------------------------------------------------------

TEST(EnemyDrawing, TheLockedOnShipGetsAFadingRedFrame)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    // On phase 4 the frame colour at the sprite corner plus 32 is (130, 0, 0), and the sprite
    // itself is lit inside the frame.
    g->TickPhase = 4;
    QImage& view = g->viewBuffer();
    view.fill(Qt::black);
    Enemy& e = LiveEnemy(*g, 3, 0, 200, 150);
    e.DestPlanet = 2;
    g->flown().Target = EnemyTargetBase + 3;
    PushTick(script, {{3, {Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_EQ(view.pixel(200 + 32, 150 + 32), qRgb(130, 0, 0));
    EXPECT_TRUE(AnyLitPixel(view, 201, 151, 30, 30));
}

TEST(EnemyDrawing, OutsideTheBandNothingIsDrawn)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    QImage& view = g->viewBuffer();
    view.fill(Qt::black);
    // A ship at x 49 is outside the drawn band, so the whole view stays black.
    LiveEnemy(*g, 3, 0, 49, 150).DestPlanet = 2;
    PushTick(script, {{3, {Quiet, Quiet}}});
    DoEnemies(*g);
    EXPECT_FALSE(AnyLitPixel(view, 0, 0, view.width(), view.height()));
}

// ---- Faults mended ----------------------------------------------------------------------------

TEST(EnemyFaults, ALiveShipWithNoPlanetToHeadForNeverIndexesThePlanets)
{
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g);
    g->TickPhase = 0;
    Enemy& e = LiveEnemy(*g, 1, 0, 348, 348);
    // A live ship with no planet steers to its DestY and DestX. A point 552 straight down gives a
    // wanted heading of 24.
    e.DestPlanet = EnemyIdle;
    e.DestY = 900;
    e.DestX = 348;
    g->LidarMouseX = 50;
    g->LidarMouseY = 50;
    PushTick(script, {{1, {Quiet, Quiet}}});
    EXPECT_NO_THROW(DoEnemies(*g));
    EXPECT_EQ(g->LidarHover, EnemyTargetBase + 1);
    EXPECT_EQ(e.WantedHeading, 24); // still steering to its last point
    g->flown().Target = EnemyTargetBase + 1;
    // With no planet, the caption is just "s1", with no bracketed destination.
    EXPECT_EQ(EnemyTargetCaption(*g, 1), QStringLiteral("s1"));
}

} // namespace
} // namespace kestrov
