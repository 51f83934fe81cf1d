// Each step of play that can carry a number past its kind's bound
// (core/WorldBounds.h) stops it there: a thing that drifts on its own at the
// edge of the world, thrust and the autopilot at the velocities' bound, a
// sale to a market at the stocks' bound and an engine's improvement at the
// end of its record. After each, the world check holds.
#include "core/CargoHold.h"
#include "core/CargoPods.h"
#include "core/CockpitLayout.h"
#include "core/GameStart.h"
#include "core/WorldBounds.h"
#include "core/WorldInvariants.h"
#include "flight/EnemiesFixture.h"
#include "flight/EngineNews.h"
#include "flight/ShipSystems.h"
#include "fleet/Autopilot.h"
#include "planets/Market.h"
#include "planets/Prices.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kestrov {
namespace {

struct Step {
    std::string name;
    std::function<void(Game&, double sign)> atTheBound; // puts a number at its bound, sign either way
    std::function<void(Game&)> play;                   // the step that would carry it past
    std::function<bool(const Game&)> inside;           // what must hold after it
};

void PrintTo(const Step& s, std::ostream* os) { *os << s.name; }

const Step kSteps[] = {
    {"a_pod_drifting_out",
     [](Game& g, double s) {
         g.PodActive[0] = 1;
         g.PodY[0] = g.PodX[0] = s * PlaceLimit;
         g.PodVelY[0] = g.PodVelX[0] = s * 5;
     },
     UpdateCargoPods, [](const Game& g) { return IsWithin(Bound::Place, g.PodY[0]); }},
    {"an_enemy_drifting_out",
     [](Game& g, double s) {
         Enemy& e = test::LiveEnemy(g, 0, 1, s * PlaceLimit, s * PlaceLimit);
         e.VelY = e.VelX = s * 5;
     },
     DoEnemies, [](const Game& g) { return IsWithin(Bound::Place, g.Enemies[0].PosY); }},
    {"an_enemy_shot_flying_out",
     [](Game& g, double s) {
         Enemy& e = test::LiveEnemy(g, 0, 1, 300, 300);
         e.ShotLife = 1;
         e.ShotY = e.ShotX = s * PlaceLimit;
         e.ShotVelY = e.ShotVelX = s * 5;
     },
     MoveEnemyShots, [](const Game& g) { return IsWithin(Bound::Place, g.Enemies[0].ShotY); }},
    {"thrust_at_the_velocities_bound",
     [](Game& g, double s) {
         Ship& f = g.flown();
         f.VelY = f.VelX = s * VelocityLimit;
     },
     [](Game& g) {
         // Each way from the bound, until a step leaves it.
         Ship& f = g.flown();
         const double at = f.VelY;
         for (const std::int32_t heading : {1, 13, 24, 36}) {
             for (const std::int32_t reverse : {0, 1}) {
                 f.VelY = f.VelX = at;
                 f.Heading = heading;
                 ApplyThrust(g, reverse, g.CurShip);
                 if (!IsWithin(Bound::Velocity, f.VelY) || !IsWithin(Bound::Velocity, f.VelX))
                     return;
             }
         }
     },
     [](const Game& g) {
         const Ship& f = g.Ships[g.CurShip];
         return IsWithin(Bound::Velocity, f.VelY) && IsWithin(Bound::Velocity, f.VelX);
     }},
    {"the_autopilot_matching_a_target_velocity_at_the_bound",
     [](Game& g, double s) {
         Ship& other = test::SecondShip(g);
         other.Target = TargetNone;
         other.AutopilotOn = 1;
         other.VelY = other.VelX = -s * (VelocityLimit - 0.1);
         // An engine strong enough that braking takes next to nothing off.
         other.EngineThrust = LongLimit;
         other.TargetVelY = other.TargetVelX = static_cast<std::int32_t>(s * VelocityLimit);
         const AutopilotPoint at = AutopilotShipPoint(g, 1);
         other.DestY = at.Y;
         other.DestX = at.X;
     },
     DoAutopilot,
     [](const Game& g) { return IsWithin(Bound::Velocity, g.Ships[1].VelY) && IsWithin(Bound::Velocity, g.Ships[1].VelX); }},
    {"a_sale_to_a_full_market",
     [](Game& g, double) {
         AddCargo(g, 2, 1, false, g.CurShip, Currency(10));
         PlanetStock(g, 2, 4) = QuantityLimit;
     },
     [](Game& g) { SellCargoUnit(g, 2, g.CurShip, 4); },
     [](const Game& g) { return PlanetStock(g, 2, 4) == QuantityLimit; }},
    {"the_news_improving_engines_at_the_end_of_their_record",
     [](Game& g, double) {
         for (Engine& e : g.Engines)
             e.Thrust = LongLimit;
     },
     [](Game& g) {
         for (int event = 0; event < 300; ++event)
             NewEngineEvent(g);
     },
     [](const Game& g) {
         for (const Engine& e : g.Engines) {
             if (e.Thrust < 0)
                 return false;
         }
         return true;
     }},
};

class BoundsInPlay : public ::testing::TestWithParam<Step> {};

TEST_P(BoundsInPlay, StopANumberAtItsBound)
{
    for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        auto g = test::MakeGame(21);
        LayoutCockpit(*g);
        SetUpNewGameWorld(*g);
        GetParam().atTheBound(*g, sign);
        ASSERT_EQ(CheckWorldInvariants(*g), QStringList());
        GetParam().play(*g);
        EXPECT_TRUE(GetParam().inside(*g));
        EXPECT_EQ(CheckWorldInvariants(*g), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, BoundsInPlay, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kestrov
