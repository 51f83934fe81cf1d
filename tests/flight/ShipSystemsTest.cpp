/*
 * Checks thrust, fuel handling and the per-tick work of UpdateShipSystems. ApplyThrust adds the
 * heading's step from the thrust table, scaled by thrust over mass, burns a fixed amount of fuel,
 * and on an empty tank buys an emergency fill from the cash. UpdateShipSystems takes random draws
 * in a fixed order, a wear draw first and then any recharge draws, so the tests install scripted
 * generators with ScriptDraws. The rest depends on TickPhase: thrust and target data on 1,
 * recharge on 3, charge icons hidden on 8, target pictures on 9, and the rest snap, speed, switch
 * colours and gauges on 10.
 */
#include "core/Headings.h"
#include "flight/ShipSystems.h"
#include "flight/ShipSystemsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrov {
namespace {

using test::DrawFor;
using test::MakeFlightGame;
using test::ScriptDraws;

constexpr float NoWear = 0.5f; // a wear draw other than the one in 26

// ---- Thrust -------------------------------------------------------------------

struct ThrustCase {
    int heading;
    // 1 for reverse thrust, which negates the step.
    int reverse;
    double dy, dx; // the thrust table's step, signed by the direction
};

class ThrustByHeading : public testing::TestWithParam<ThrustCase> {};

// The velocity change is step / mass * thrust; heading 3 forward adds 9 / 563300 * 8000, about
// 0.128, to VelY.
TEST_P(ThrustByHeading, StepsAlongTheThrustTable)
{
    const ThrustCase c = GetParam();
    auto g = MakeFlightGame();
    Ship& s = g->flown();
    s.Heading = static_cast<std::int16_t>(c.heading);
    s.Mass = 563300;
    s.EngineThrust = 8000;
    s.VelY = 1;
    s.VelX = -1;
    ApplyThrust(*g, c.reverse, 0);
    EXPECT_DOUBLE_EQ(s.VelY, 1 + c.dy / 563300 * 8000);
    EXPECT_DOUBLE_EQ(s.VelX, -1 + c.dx / 563300 * 8000);
}

// Heading 0 gives no change; heading 48 reversed gives (-10, 1), so its forward step is (10, -1).
INSTANTIATE_TEST_SUITE_P(Headings, ThrustByHeading,
                         testing::Values(ThrustCase{3, 0, 9, 2}, ThrustCase{4, 0, 9, 2.5},
                                         ThrustCase{3, 1, -9, -2}, ThrustCase{4, 1, -9, -2.5},
                                         ThrustCase{1, 0, 10, 0}, ThrustCase{5, 0, 9, 3},
                                         ThrustCase{48, 1, -10, 1}, ThrustCase{0, 0, 0, 0}));

TEST(ThrustTable, DiffersFromTheOrdinaryTableOnlyOnHeadings3And4)
{
    // Only headings 3 and 4 differ: the thrust table has (9, 2) and (9, 2.5), while the plain
    // table has dy 10 at 3 and dx 2 at 4.
    for (int h = 1; h <= HeadingCount; ++h) {
        const HeadingStep& thrust = ThrustStepOf(h);
        const HeadingStep& plain = HeadingStepOf(h);
        const bool same = thrust.dy == plain.dy && thrust.dx == plain.dx;
        EXPECT_EQ(same, h != 3 && h != 4) << "heading " << h;
    }
    EXPECT_EQ(HeadingStepOf(3).dy, 10);
    EXPECT_EQ(HeadingStepOf(4).dx, 2);
}

// Each call burns EngineFuelUse / 100000, here 0.016, whatever the direction and mass.
TEST(ApplyThrust, BurnsTheSameFuelWhateverTheDirectionOrMass)
{
    for (int reverse : {0, 1}) {
        for (double mass : {93300.0, 2523300.0}) {
            auto g = MakeFlightGame();
            Ship& s = g->flown();
            s.Mass = mass;
            s.EngineFuelUse = 1600;
            s.Fuel = 500;
            ApplyThrust(*g, reverse, 0);
            EXPECT_DOUBLE_EQ(s.Fuel, 500 - 1600 / 100000.0);
        }
    }
}

TEST(ApplyThrust, ThrustModesThreeAndFourActLikeOneAndTwo)
{
    // On phase 1 the tick thrusts according to ThrustMode: 1 and 3 forward, 2 and 4 in reverse.
    for (int mode : {1, 2, 3, 4}) {
        auto g = MakeFlightGame();
        ScriptDraws(*g, {NoWear});
        Ship& s = g->flown();
        s.Heading = 3;
        s.ThrustMode = mode;
        g->TickPhase = 1;
        UpdateShipSystems(*g);
        const double sign = (mode == 1 || mode == 3) ? 1 : -1;
        EXPECT_DOUBLE_EQ(s.VelY, sign * 9 / s.Mass * s.EngineThrust) << "mode " << mode;
        EXPECT_DOUBLE_EQ(s.VelX, sign * 2 / s.Mass * s.EngineThrust) << "mode " << mode;
    }
}

// 0.01 is still enough to thrust; the next test shows that 0.005 counts as dry.
TEST(ApplyThrust, FuelExactlyOneHundredthStillThrusts)
{
    auto g = MakeFlightGame();
    Ship& s = g->flown();
    s.Fuel = 0.01;
    ApplyThrust(*g, 0, 0);
    EXPECT_GT(s.VelY, 0);
    EXPECT_LT(s.Fuel, 0.01); // may go below zero by one tick's burn
    EXPECT_TRUE(g->MessageQueue[0].isEmpty());
}

// Running dry posts two messages, switches thrust off, stops the ship and fills the tank.
TEST(ApplyThrust, ADryShipCallsForHelpInsteadOfThrusting)
{
    auto g = MakeFlightGame();
    Ship& s = g->flown();
    s.Fuel = 0.005;
    s.ThrustMode = ThrustForwardAlt;
    ApplyThrust(*g, 0, 0);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("Rocinante out of fuel, calling for help..."));
    EXPECT_TRUE(g->MessageQueue[1].startsWith(QStringLiteral("Rocinante: emergency re-fuel cost was ")));
    EXPECT_EQ(s.ThrustMode, ThrustOff);
    EXPECT_EQ(s.VelY, 0);
    EXPECT_EQ(s.VelX, 0);
    // An emergency fill at 2 per unit, paid from the cash.
    EXPECT_NEAR(s.Fuel, s.FuelCapacity, 1e-9);
    // The fill costs 2 per missing unit: 2 * 499.995 = 999.99, taken from the 4000 in cash.
    EXPECT_EQ(g->Cash, Currency(4000) - Currency(2) * Currency::fromDouble(500 - 0.005));
}

// Without cash the tank stays empty, and each attempt calls for help again; the second call's
// message appears at index 2.
TEST(ApplyThrust, ADryShipWithoutCashGetsNothingAndAsksAgain)
{
    auto g = MakeFlightGame();
    Ship& s = g->flown();
    s.Fuel = 0;
    g->Cash = Currency(0);
    for (int tick = 0; tick < 2; ++tick) {
        // Set again each time, since the dry handling switches thrust off.
        s.ThrustMode = ThrustForward;
        ApplyThrust(*g, 0, 0);
    }
    EXPECT_EQ(s.Fuel, 0);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("Rocinante out of fuel, calling for help..."));
    EXPECT_EQ(g->MessageQueue[2], QStringLiteral("Rocinante out of fuel, calling for help..."));
}

// A fleet ship other than the flown one goes through the same handling, is named in the message
// and is paid for from the same cash.
TEST(UpdateShipSystems, AnotherShipOfTheFleetRunsDryUnderItsOwnName)
{
    auto g = MakeFlightGame();
    Ship& other = test::AddShip(*g, 1, 2);
    other.Fuel = 0;
    other.ThrustMode = ThrustForwardAlt;
    // Two draws are scripted, because the tick now covers two ships.
    ScriptDraws(*g, {NoWear, NoWear});
    g->TickPhase = 1;
    UpdateShipSystems(*g);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("Ship in slot 1 out of fuel, calling for help..."));
    EXPECT_GT(other.Fuel, 0);
    EXPECT_LT(g->Cash, Currency(4000));
}

// ---- Wear and recharge ------------------------------------------------------------

TEST(UpdateShipSystems, WearsTheHullOnceInTwentySix)
{
    // Only DrawFor(4, 26) wears the hull, by 0.01; its neighbours 3 and 5 leave it as it was.
    for (const auto& [draw, worn] : {std::pair{DrawFor(4, 26), true}, std::pair{DrawFor(5, 26), false},
                                     std::pair{DrawFor(3, 26), false}}) {
        auto g = MakeFlightGame();
        ScriptDraws(*g, {draw});
        g->TickPhase = 1;
        const double hull = g->flown().Hull;
        UpdateShipSystems(*g);
        EXPECT_DOUBLE_EQ(g->flown().Hull, worn ? hull - 0.01 : hull);
    }
}

struct RechargeCase {
    double shields, weapons, fuel;
    int phase;
    std::vector<float> draws; // after the wear draw
    double wantShields, wantWeapons, wantFuel;
};

class Recharge : public testing::TestWithParam<RechargeCase> {};

// On phase 3 each recharge that happens costs 0.1 fuel and needs more than 0.1 in the tank;
// shields below 100 gain 2 or 3, and weapons gain 5 or 6, depending on the draw, with no clamp at
// the maximum.
TEST_P(Recharge, AddsAWholeStepForATenthOfFuel)
{
    const RechargeCase& c = GetParam();
    auto g = MakeFlightGame();
    auto& script = ScriptDraws(*g, {NoWear});
    for (float draw : c.draws)
        script.push(draw);
    Ship& s = g->flown();
    s.Shields = c.shields;
    s.WeaponCharge = c.weapons;
    s.Fuel = c.fuel;
    g->TickPhase = c.phase;
    UpdateShipSystems(*g);
    EXPECT_DOUBLE_EQ(s.Shields, c.wantShields);
    EXPECT_DOUBLE_EQ(s.WeaponCharge, c.wantWeapons);
    EXPECT_NEAR(s.Fuel, c.wantFuel, 1e-12);
    // Every scripted draw must be used; a skipped recharge takes no draw.
    EXPECT_EQ(script.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Recharge,
    testing::Values(
        // Shields 99 end at 101 or 102, never clamped; at 100 nothing is spent.
        RechargeCase{99, 100, 5, 3, {0.0f}, 101, 100, 4.9},
        RechargeCase{99, 100, 5, 3, {0.75f}, 102, 100, 4.9},
        RechargeCase{100, 100, 5, 3, {}, 100, 100, 5},
        // Weapon steps are 5 or 6; both in one tick cost 0.2.
        RechargeCase{50, 99, 5, 3, {0.0f, 0.75f}, 52, 105, 4.8},
        // The weapon test sees the fuel the shields left: 0.05.
        RechargeCase{50, 50, 0.15, 3, {0.0f}, 52, 50, 0.05},
        // Exactly 0.1 no longer recharges; nor does any other phase.
        RechargeCase{50, 50, 0.1, 3, {}, 50, 50, 0.1},
        RechargeCase{50, 50, 5, 2, {}, 50, 50, 5}));

TEST(UpdateShipSystems, ChargeIconsShowFromPhaseThreeUntilPhaseEight)
{
    auto g = MakeFlightGame();
    ScriptDraws(*g, {NoWear, 0.0f, 0.0f});
    Ship& s = g->flown();
    s.Shields = 50;
    s.WeaponCharge = 50;
    g->TickPhase = 3;
    UpdateShipSystems(*g);
    EXPECT_TRUE(g->Cockpit.imgCIsVisible);
    EXPECT_TRUE(g->Cockpit.imgCIwVisible);
    // Another wear draw on the same script for the second tick.
    test::Script(*g).push(NoWear);
    g->TickPhase = 8;
    UpdateShipSystems(*g);
    EXPECT_FALSE(g->Cockpit.imgCIsVisible);
    EXPECT_FALSE(g->Cockpit.imgCIwVisible);
}

// ---- Phase 10: rest snap, speed and labels -------------------------------------

struct SpeedCase {
    double vy, vx;
    int phase;
    double wantVy, wantVx;
    int wantSpeed;
    const char* wantLabel;
};

class RestAndSpeed : public testing::TestWithParam<SpeedCase> {};

// On phase 10, Speed is the whole part of |VelY| + |VelX| (3 and -4 give 7), and the label shows
// that sum times 0.03 in cents (7 gives 0.21, 3500 gives 105.00).
TEST_P(RestAndSpeed, SnapsToRestAndShowsTheSpeedOnPhaseTen)
{
    const SpeedCase& c = GetParam();
    auto g = MakeFlightGame();
    Ship& s = g->flown();
    s.VelY = c.vy;
    s.VelX = c.vx;
    s.Speed = -1;
    g->TickPhase = c.phase;
    UpdateShipSystems(*g);
    EXPECT_EQ(s.VelY, c.wantVy);
    EXPECT_EQ(s.VelX, c.wantVx);
    EXPECT_EQ(s.Speed, c.wantSpeed);
    if (c.wantLabel) { // (halves of a cent are left out: their rounding is the formatter's)
        EXPECT_EQ(g->Cockpit.lblSpeed, QString::fromLatin1(c.wantLabel));
    }
}

// 0.19 on each axis snaps to rest and 0.2 does not; on phase 9, Speed -1 and label "0" show that
// nothing was touched.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestAndSpeed,
    testing::Values(SpeedCase{0.19, -0.19, 10, 0, 0, 0, "0.00"},
                    SpeedCase{0.2, 0, 10, 0.2, 0, 0, "0.01"},
                    SpeedCase{3, -4, 10, 3, -4, 7, "0.21"},
                    SpeedCase{100, 0, 10, 100, 0, 100, "3.00"},
                    SpeedCase{0.5, 0, 10, 0.5, 0, 0, nullptr},
                    SpeedCase{2.5, 0, 10, 2.5, 0, 2, nullptr},
                    SpeedCase{-2000, 1500, 10, -2000, 1500, 3500, "105.00"},
                    // Only phase 10 snaps and shows.
                    SpeedCase{0.19, -0.19, 9, 0.19, -0.19, -1, "0"}));

// The gear label follows IlsOn, and the autopilot label on both screens follows AutopilotOn; each
// phase-10 tick resets LidarHover to HoverNone.
TEST(UpdateShipSystems, PhaseTenColoursTheSwitchLabelsAndDrawsTheGauges)
{
    auto g = MakeFlightGame();
    Ship& s = g->flown();
    s.IlsOn = 1;
    s.AutopilotOn = 0;
    g->LidarHover = 5;
    g->NavScreenOpen = True16;
    g->TickPhase = 10;
    UpdateShipSystems(*g);
    EXPECT_EQ(g->Cockpit.lblGearColor, SwitchOnColor);
    EXPECT_EQ(g->Cockpit.lblAutopilotColor, SwitchOffColor);
    EXPECT_EQ(g->NavScreen.lblAutopilotColor, SwitchOffColor);
    EXPECT_EQ(g->LidarHover, HoverNone);
    ASSERT_EQ(g->Cockpit.picDash.size(), QSize(132, 37));
    // Full shields: a green bar along the top gauge.
    EXPECT_EQ(g->Cockpit.picDash.pixel(60, 4), qRgb(0, 225, 0));

    s.IlsOn = 0;
    s.AutopilotOn = 1;
    UpdateShipSystems(*g);
    EXPECT_EQ(g->Cockpit.lblGearColor, SwitchOffColor);
    EXPECT_EQ(g->Cockpit.lblAutopilotColor, SwitchOnColor);
    EXPECT_EQ(g->NavScreen.lblAutopilotColor, SwitchOnColor);
}

// ---- Target data -------------------------------------------------------------------

TEST(UpdateShipSystems, APodTargetGetsItsPointInTheShipFrame)
{
    // On phase 1 a pod target gets its point and its velocity rounded to whole numbers.
    auto g = MakeFlightGame();
    g->Planets[0].PosY = 0;
    g->Planets[0].PosX = 0;
    g->PodY[7] = 500;
    g->PodX[7] = 500;
    g->PodVelY[7] = 2.5;
    g->PodVelX[7] = -1.5;
    Ship& s = g->flown();
    s.PosX = s.PosY = 384;
    s.Target = PodTargetBase + 7;
    g->TickPhase = 1;
    UpdateShipSystems(*g);
    EXPECT_EQ(s.DestY, 376);
    EXPECT_EQ(s.DestX, 376);
    EXPECT_EQ(s.TargetVelY, 2);  // halves to even
    EXPECT_EQ(s.TargetVelX, -2);
}

TEST(UpdateShipSystems, AnEnemyTargetShowsItsStrengthAndOnPhaseNineItsPicture)
{
    auto g = MakeFlightGame();
    g->Cockpit.picTargetViewer = QImage(200, 60, QImage::Format_RGB32);
    g->Cockpit.picTargetViewer.fill(Qt::black);
    g->Planets[0].PosY = 10;
    g->Planets[0].PosX = 20;
    Enemy& e = g->Enemies[3];
    e.Heading = 48;
    e.Model = 2;
    e.PosY = 700;
    e.PosX = 600;
    e.VelY = 1.5;
    e.Strength = 10;
    e.StrengthMax = 100;
    Ship& s = g->flown();
    s.Target = EnemyTargetBase + 3;
    g->NavScreenOpen = True16;

    g->TickPhase = 8;
    UpdateShipSystems(*g);
    // The enemy's point is taken relative to planet 0 and the ship, plus 100: 700 - 10 - 384 + 100
    // = 406.
    EXPECT_EQ(s.DestY, 700 - 10 - s.PosY + 100);
    EXPECT_EQ(s.DestX, 600 - 20 - s.PosX + 100);
    EXPECT_EQ(s.TargetVelY, 2);
    EXPECT_TRUE(g->Cockpit.imgTarget.empty());
    // A tenth of strength: a red bar of 8 pixels from (30, 20).
    EXPECT_EQ(g->Cockpit.picTargetViewer.pixel(37, 21), qRgb(225, 0, 0));
    // The red bar ends at x 37, so x 38 already shows the grey background.
    EXPECT_EQ(g->Cockpit.picTargetViewer.pixel(38, 21), qRgb(121, 121, 121));
    EXPECT_TRUE(g->Cockpit.lblRange.startsWith(QStringLiteral("range: ")));

    // Only phase 9 sets the target picture, on both the cockpit and the navigation screen: model 2
    // gives ship3, and the frame is the heading, 48.
    g->TickPhase = 9;
    UpdateShipSystems(*g);
    EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{QStringLiteral("ship3"), 48}));
    EXPECT_EQ(g->NavScreen.imgTarget, (PictureRef{QStringLiteral("ship3"), 48}));
}

} // namespace
} // namespace kestrov
