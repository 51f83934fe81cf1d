/*
 * Unit tests of the autopilot on a fleet game from MakeFleetGame, where the flown ship sits at (0,
 * 0) and further ships come from AddFleetShip. The arithmetic of BrakingDistance, AutoBrake,
 * MatchTargetVelocity and TurnTowards is pinned with worked numbers. Whole DoAutopilot passes then
 * check the heading wrap, thrust choice by target kind and distance, stopping at a planet, routed
 * ships trading one per pass, loss of distant targets and drawing. ResumeRoute is checked for how
 * it picks a waypoint and sets a planet destination.
 */
#include "fleet/Autopilot.h"

#include "core/EngineServices.h"
#include "core/Headings.h"
#include "fleet/FleetFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kestrov;
using test::AddFleetShip;
using test::MakeFleetGame;
using test::SetRoute;
using test::Visit;

TEST(Autopilot, BrakingDistanceHasThreeDistanceBands)
{
    // (200000 + 400000) / (20000 + 100000) = 5, at speed 2: 10 x f.
    const struct {
        double d, bd;
    } cases[] = {{1000, 90}, {1500, 90}, {1501, 75.05}, {30000, 1500}, {30001, 600.02}};
    // Traced bands: up to 1500 pixels the factor is 9 (90); up to 30000 it is d / 200 (1501 gives
    // 7.505, so 75.05; 30000 gives 150); beyond that d / 500 (30001 gives 60.002). The 1500 edge
    // belongs to the first band.
    for (const auto& c : cases)
        EXPECT_NEAR(BrakingDistance(200000, 20000, 2, c.d), c.bd, 1e-9) << c.d;
}

TEST(Autopilot, AutoBrakeStrongAndMild)
{
    // k = 2 x 5 = 10, divided in turn by the strong or mild divisors.
    const struct {
        bool strong;
        double v, after;
    } cases[] = {
        {true, 5, 4.557861842105263},   {true, -5, -4.557861842105263}, {true, .3, .2578618421052632},
        {true, .005, .005},             {false, 5, 4.760625305659929},  {false, -5, -4.760625305659929},
    };
    // Both axes are braked alike, and the sign is kept: -5 ends at exactly minus the result for 5.
    // The strong brake leaves a velocity as small as .005 as it was.
    for (const auto& c : cases) {
        // A fresh game for each row, so no braking carries over between rows.
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        s.Mass = 200000;
        s.EngineThrust = 20000;
        s.VelY = c.v;
        s.VelX = c.v;
        AutoBrake(*g, 0, 1234, c.strong);
        EXPECT_NEAR(s.VelY, c.after, 1e-12) << c.strong << " " << c.v;
        EXPECT_NEAR(s.VelX, c.after, 1e-12) << c.strong << " " << c.v;
    }
}

TEST(Autopilot, MatchTargetVelocityStepsTowardMinusTheTargetVelocity)
{
    // Each axis is compared with minus its own target velocity: a step down when above, then a
    // step up when below, tested in that order. A value below the goal gets one full step up even
    // if that passes the goal.
    const struct {
        std::int32_t targetVel;
        double vel, step, after;
    } cases[] = {
        {3, 0, 1, -1},      // above -3: one step down
        {3, -2.5, 1, -2.5}, // above by less than a step: the second test undoes the first
        {3, -3.5, 1, -2.5}, // below: a full step up, past -3
        {3, -3, 1, -3},     // on it: unchanged
        {-2, 0, 1, 1},      // the target value is +2
        {0, 1, -.5, 1.5},   // a negative step moves away
    };
    for (const auto& c : cases) {
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        s.TargetVelY = c.targetVel;
        s.TargetVelX = c.targetVel;
        s.VelY = c.vel;
        s.VelX = c.vel;
        MatchTargetVelocity(*g, c.step, 0);
        EXPECT_DOUBLE_EQ(s.VelY, c.after) << c.targetVel << " " << c.vel;
        EXPECT_DOUBLE_EQ(s.VelX, c.after) << c.targetVel << " " << c.vel;
    }
}

TEST(Autopilot, TurnsOneStepTheShortWayAcrossNorth)
{
    const struct {
        std::int32_t heading, wanted, next;
    } cases[] = {
        {1, 40, 0}, {48, 5, 49}, {12, 40, 11}, {13, 40, 14}, {20, 30, 21}, {30, 20, 29}, {17, 17, 17}, {36, 12, 37}, {35, 12, 34},
    };
    // The result is not wrapped, so 0 and 49 come back as is. Traced from the rows: a wanted
    // heading 27 above turns up (13 to 14) but 28 above turns down (12 to 11); one 24 below turns
    // up (36 to 37) while 23 below turns down (35 to 34).
    for (const auto& c : cases)
        EXPECT_EQ(TurnTowards(c.heading, c.wanted), c.next) << c.heading << " -> " << c.wanted;
}

namespace {

// A destination d pixels from the flown ship (at (0, 0)) in the direction
// (uy, ux).
void Aim(Ship& s, double d, double uy, double ux)
{
    // Normalising (uy, ux) makes d the exact distance; (1, 1) at 5000 puts the point about 3535.5
    // along each axis.
    const double n = std::hypot(uy, ux);
    s.DestY = d * uy / n;
    s.DestX = d * ux / n;
}

} // namespace

TEST(Autopilot, HeadingWrapsAndThrustsInTheSameTick)
{
    {
        // 48 toward 1 steps to 49, wraps to 1 and, now facing, thrusts.
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        s.Target = 5;
        s.AutopilotOn = 1;
        s.Heading = 48;
        Aim(s, 1000, -1000, -50);
        // Asserting the wanted heading keeps this case about the turn and wrap, not about
        // GetHeadingToPoint's geometry.
        ASSERT_EQ(GetHeadingToPoint(0, 0, s.DestY, s.DestX), 1);
        DoAutopilot(*g);
        EXPECT_EQ(s.Heading, 1);
        EXPECT_EQ(s.WantedHeading, 1);
        // The thrust choice comes after the wrap in the same pass: once Heading equals
        // WantedHeading, a planet target 1000 away gets ThrustForwardAlt.
        EXPECT_EQ(s.ThrustMode, ThrustForwardAlt);
    }
    {
        // 1 toward 40 steps to 0 and wraps to 48; still turning, the thrust
        // command stays as it was.
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        s.Target = 5;
        s.AutopilotOn = 1;
        s.Heading = 1;
        s.ThrustMode = ThrustReverse;
        // A unit vector 64 degrees round, which GetHeadingToPoint maps to heading 40.
        Aim(s, 1000, -std::cos(64 * std::numbers::pi / 180), std::sin(64 * std::numbers::pi / 180));
        ASSERT_EQ(GetHeadingToPoint(0, 0, s.DestY, s.DestX), 40);
        DoAutopilot(*g);
        EXPECT_EQ(s.Heading, 48);
        // While Heading and WantedHeading differ, the pass leaves ThrustMode alone, so the
        // ThrustReverse set above survives.
        EXPECT_EQ(s.ThrustMode, ThrustReverse);
    }
}

TEST(Autopilot, ThrustModeByDistanceAndTargetKind)
{
    // ThrustReverse is set first in each row, so the result proves the pass chose the mode. A free
    // point switches from ThrustForward to ThrustForwardAlt above 15000 pixels. The two planet
    // rows at 1000 pixels differ only in speed: at 30 the braking distance is 4.25 x 30 x 9 =
    // 1147.5, beyond 1000, so thrust goes off.
    const struct {
        std::int32_t target;
        double d, speed;
        std::int32_t thrust;
    } cases[] = {
        {TargetNone, 15000, 0, ThrustForward}, // a free point never stops the ship
        {TargetNone, 15001, 0, ThrustForwardAlt},
        {PodTargetBase + 3, 200, 0, ThrustForward},
        {EnemyTargetBase + 3, 20000, 0, ThrustForwardAlt},
        {5, 1000, 0, ThrustForwardAlt}, // a planet beyond the braking distance
        {5, 1000, 30, ThrustOff},       // a planet within it: bd = 4.25 x 30 x 9
    };
    for (const auto& c : cases) {
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        s.Mass = 110000; // (110000 + 400000) / (20000 + 100000) = 4.25
        s.Target = c.target;
        s.AutopilotOn = 1;
        s.ThrustMode = ThrustReverse;
        Aim(s, c.d, -1, 0);
        s.VelY = c.speed;
        // Already facing the point, so no turn holds back the thrust choice.
        s.Heading = static_cast<std::int16_t>(GetHeadingToPoint(0, 0, s.DestY, s.DestX));
        DoAutopilot(*g);
        EXPECT_EQ(s.ThrustMode, c.thrust) << c.target << " at " << c.d;
        EXPECT_EQ(s.AutopilotOn, 1);
    }
}

TEST(Autopilot, PlanetDestinationOffsetsOfTheFlownAndOtherShips)
{
    auto g = MakeFleetGame();
    g->Planets[0].PosY = 100;
    g->Planets[0].PosX = 200;
    g->Planets[3].PosY = 1100;
    g->Planets[3].PosX = 2200;
    const std::int32_t other = AddFleetShip(*g, QStringLiteral("Tern"));
    SetRoute(g->Ships[0], {Visit(3)});
    SetRoute(g->Ships[other], {Visit(3)});

    // Each call sets Target to the route's planet, engages the autopilot and computes a
    // destination; the flown ship and any other ship use different offsets, checked below.
    ResumeRoute(*g, 0);
    ResumeRoute(*g, other);

    // The flown ship (S = 384): 1000 - 384 + 100 + 185 and 2000 - 384 + 100 + 175.
    const Ship& flown = g->Ships[0];
    EXPECT_EQ(flown.Target, 3);
    EXPECT_EQ(flown.AutopilotOn, 1);
    EXPECT_DOUBLE_EQ(flown.DestY, 901);
    EXPECT_DOUBLE_EQ(flown.DestX, 1891);
    // Any other ship: the planet's offset from home less the margin.
    const Ship& s = g->Ships[other];
    EXPECT_EQ(s.Target, 3);
    EXPECT_EQ(s.AutopilotOn, 1);
    EXPECT_DOUBLE_EQ(s.DestY, 900);
    EXPECT_DOUBLE_EQ(s.DestX, 1900);
    // The displays show the flown ship's target.
    EXPECT_EQ(g->Cockpit.lblNAV, g->Planets[3].Name);
    EXPECT_EQ(g->Cockpit.lblRange, "range: --");
}

TEST(Autopilot, ResumeRouteStartsOverOutOfRangeAndLeavesEmptyRoutes)
{
    const struct {
        std::int32_t count, current, resumed;
        std::int32_t autopilot;
    } cases[] = {{3, -1, 1, 1}, {3, 0, 1, 1}, {3, 4, 1, 1}, {3, 2, 2, 1}, {3, 3, 3, 1}, {0, 2, 2, 0}};
    for (const auto& c : cases) {
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        SetRoute(s, {Visit(4), Visit(6), Visit(8)}, c.current);
        s.Route.Count = c.count;
        ResumeRoute(*g, 0);
        EXPECT_EQ(s.Route.Current, c.resumed) << c.count << " " << c.current;
        EXPECT_EQ(s.AutopilotOn, c.autopilot) << c.count << " " << c.current;
        EXPECT_EQ(s.Target, c.autopilot ? 2 + 2 * c.resumed : TargetNone);
    }
    // Already heading for the waypoint's planet: only the autopilot engages.
    auto g = MakeFleetGame();
    Ship& s = g->flown();
    SetRoute(s, {Visit(4)});
    s.Target = 4;
    s.DestY = 12;
    s.DestX = 34;
    // The waypoint's planet is already the target, so the destination 12, 34 is kept rather than
    // recomputed.
    ResumeRoute(*g, 0);
    EXPECT_EQ(s.AutopilotOn, 1);
    EXPECT_DOUBLE_EQ(s.DestY, 12);
    EXPECT_DOUBLE_EQ(s.DestX, 34);
}

TEST(Autopilot, StopAtPlanetEndsThePass)
{
    auto g = MakeFleetGame();
    const std::int32_t next = AddFleetShip(*g, QStringLiteral("Tern"));
    Ship& s = g->Ships[0];
    s.Target = 5;
    s.AutopilotOn = 1;
    s.ThrustMode = ThrustForwardAlt;
    s.VelY = 3;
    s.VelX = -2;
    s.DestY = 6;
    s.DestX = 7; // 9.2 pixels away
    Ship& t = g->Ships[next];
    t.Target = 5;
    t.AutopilotOn = 1;
    Aim(t, 5000, 1, 1);

    // s is 9.2 pixels from its planet point, close enough to stop: velocity zero, autopilot and
    // thrust off. t keeps WantedHeading 0 and Heading 1, showing the pass did not reach it after
    // the stop.
    DoAutopilot(*g);

    EXPECT_EQ(s.VelY, 0);
    EXPECT_EQ(s.VelX, 0);
    EXPECT_EQ(s.AutopilotOn, 0);
    EXPECT_EQ(s.ThrustMode, ThrustOff);
    // The ship after it was not flown in this tick.
    EXPECT_EQ(t.WantedHeading, 0);
    EXPECT_EQ(t.Heading, 1);
}

TEST(Autopilot, RoutedShipsTradeOneATickAndKeepTheirVelocity)
{
    auto g = MakeFleetGame();
    const std::int32_t a = AddFleetShip(*g, QStringLiteral("Tern"), 1000, 1000);
    const std::int32_t b = AddFleetShip(*g, QStringLiteral("Gull"), -2000, 500);
    for (std::int32_t i : {a, b}) {
        Ship& s = g->Ships[i];
        SetRoute(s, {Visit(5), Visit(9)});
        s.Target = 5;
        s.AutopilotOn = 1;
        s.VelY = 2.5;
        s.VelX = -1.5;
        // Each destination is offset from that ship's own AutopilotShipPoint, so both lie 49.2
        // pixels away wherever the ship sits; for a routed ship that counts as arrival.
        const AutopilotPoint at = AutopilotShipPoint(*g, i);
        s.DestY = at.Y + 30;
        s.DestX = at.X + 39; // 49.2 pixels away
    }

    // One routed ship trades per pass: a, added first, moves on to waypoint 2 and planet 9 with
    // its velocity untouched, while b is not even turned. The second pass lets b trade.
    DoAutopilot(*g);
    EXPECT_EQ(g->Ships[a].Route.Current, 2);
    EXPECT_EQ(g->Ships[a].Target, 9);
    EXPECT_DOUBLE_EQ(g->Ships[a].VelY, 2.5);
    EXPECT_DOUBLE_EQ(g->Ships[a].VelX, -1.5);
    EXPECT_EQ(g->Ships[b].Route.Current, 1);
    EXPECT_EQ(g->Ships[b].WantedHeading, 0);

    DoAutopilot(*g);
    EXPECT_EQ(g->Ships[b].Route.Current, 2);
    EXPECT_EQ(g->Ships[b].Target, 9);
}

TEST(Autopilot, RunningFlagOnAnEmptyRouteArrivesLikeNoRoute)
{
    auto g = MakeFleetGame();
    Ship& s = g->flown();
    s.Route.Running = True16;
    s.Route.Count = 0;
    s.Target = 5;
    s.AutopilotOn = 1;
    s.DestY = 20;
    // Phase 7 is the pass that engages running routes, yet with Count 0 Current stays -1; at 5
    // pixels the ship stops as one with no route does.
    g->TickPhase = 7;
    DoAutopilot(*g);
    EXPECT_EQ(s.AutopilotOn, 1); // 20 pixels: not there yet, and no trading
    EXPECT_EQ(s.Route.Current, -1);
    s.DestY = 5;
    DoAutopilot(*g);
    EXPECT_EQ(s.AutopilotOn, 0);
}

TEST(Autopilot, FlownShipLosesDistantObjectTargetsButNotPlanets)
{
    const struct {
        std::int32_t target, after;
    } cases[] = {{PodTargetBase + 1, TargetNone}, {EnemyTargetBase + 2, TargetNone}, {3, 3}};
    for (const auto& c : cases) {
        auto g = MakeFleetGame();
        Ship& s = g->flown();
        s.Target = c.target;
        Aim(s, 30001, 1, 0);
        DoAutopilot(*g);
        EXPECT_EQ(s.Target, c.after) << c.target;
    }
    // Within range the target stays.
    auto g = MakeFleetGame();
    Ship& s = g->flown();
    s.Target = PodTargetBase + 1;
    Aim(s, 30000, 1, 0);
    DoAutopilot(*g);
    EXPECT_EQ(s.Target, PodTargetBase + 1);
}

TEST(Autopilot, StoresDefaultMassAndThrust)
{
    auto g = MakeFleetGame();
    Ship& s = g->flown();
    s.Mass = 0;
    s.EngineThrust = 0;
    s.Target = 5;
    s.AutopilotOn = 1;
    Aim(s, 4000, 1, 3);
    // Zero Mass and EngineThrust are replaced by 200000 and 20000 and written back to the ship,
    // the same pair used in the braking rows above.
    DoAutopilot(*g);
    EXPECT_EQ(s.Mass, 200000);
    EXPECT_EQ(s.EngineThrust, 20000);
}

TEST(Autopilot, ExecuteLabelShowsTheLastLiveShipOnTheResumeTick)
{
    const struct {
        std::int32_t phase;
        bool lastRuns;
        QRgb colour;
    } cases[] = {{7, true, SwitchOnColor}, {3, true, SwitchOffColor}, {7, false, SwitchOffColor}};
    for (const auto& c : cases) {
        auto g = MakeFleetGame();
        // Both waypoint planets are moved 9000 pixels off on each axis, so no ship arrives during
        // the pass and the label reflects only the resume.
        for (std::int32_t p : {5, 7})
            g->Planets[p].PosY = g->Planets[p].PosX = 9000;
        SetRoute(g->Ships[0], {Visit(5)});
        const std::int32_t last = AddFleetShip(*g, QStringLiteral("Tern"));
        SetRoute(g->Ships[last], {Visit(7)}, 1, c.lastRuns ? True16 : False16);
        g->TickPhase = c.phase;
        DoAutopilot(*g);
        // The label follows the last live ship, the one added after ship 0: it shows SwitchOnColor
        // only when that ship's route runs and the pass is phase 7.
        EXPECT_EQ(g->Cockpit.lblActionColor, c.colour) << c.phase << " " << c.lastRuns;
        // Only the phase-7 pass engages running routes.
        EXPECT_EQ(g->Ships[0].AutopilotOn, c.phase == 7 ? 1 : 0);
    }
}

TEST(Autopilot, CarrierStepMovesAwayFromTheTargetVelocity)
{
    auto g = MakeFleetGame();
    Ship& s = g->flown();
    s.Model = 4; // handling 2225: step (106 - 2225) / 90
    ASSERT_GT(g->ShipModels[4].Handling, 106);
    s.Target = TargetNone;
    s.AutopilotOn = 1;
    s.VelY = 1;
    Aim(s, 5, 1, 0);
    // A handling above 106 makes the step negative, here (106 - 2225) / 90, about -23.5, so
    // matching pushes VelY away from the target velocity; from 1 it ends above 30 despite braking.
    DoAutopilot(*g);
    // Three matching steps of 23.5, 7.8 and 5.9 upward, less the braking.
    EXPECT_GT(s.VelY, 30);
}

TEST(Autopilot, DrawsTheFlownShipWithItsNewHeading)
{
    auto g = MakeFleetGame();
    g->viewBuffer() = QImage(800, 800, QImage::Format_RGB32);
    g->viewBuffer().fill(Qt::black);
    Ship& s = g->flown();
    s.Target = 5;
    s.AutopilotOn = 1;
    Aim(s, 4000, 1, 3);
    DoAutopilot(*g);
    bool drawn = false;
    // The buffer is a fresh 800 by 800 black image; the 32-pixel square from 384 to 415 round its
    // centre is scanned for any non-black pixel.
    for (int y = 384; y < 416 && !drawn; ++y)
        for (int x = 384; x < 416 && !drawn; ++x)
            drawn = g->viewBuffer().pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_TRUE(drawn);
    // Without the autopilot the cockpit draws it, not this pass.
    g->viewBuffer().fill(Qt::black);
    s.AutopilotOn = 0;
    // With the autopilot off this pass draws nothing, so the centre pixel stays black.
    DoAutopilot(*g);
    EXPECT_EQ(g->viewBuffer().pixel(400, 400), qRgb(0, 0, 0));
}
