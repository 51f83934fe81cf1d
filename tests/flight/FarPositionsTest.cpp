// Whatever place up to the places' bound (PlaceLimit), and whatever speed,
// the world gives a ship or any other object, the tick draws it, the lidar and the map
// show it, the target display and the speed readout describe it, and the
// mouse picks it, without a number leaving the range of the integers it is
// converted to.

#include "core/CockpitLayout.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/WorldBounds.h"
#include "flight/EnemiesFixture.h"
#include "flight/MousePicking.h"
#include "flight/NavScreen.h"
#include "flight/TargetInfo.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrov {
namespace {

using test::RecordingUi;

// What is put far, by how much.
struct FarCase {
    std::string name;
    Bound kind; // a place or a velocity
    std::function<void(Game&, double)> place;
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

// Far, farther and at the bound of the kind, either way.
std::vector<double> FarValues(Bound kind)
{
    const double limit = LimitOf(kind);
    return {limit / 1e6 + 1, limit / 1e3, limit, -(limit / 1e6 + 1), -limit / 1e3, -limit};
}

// An enemy trader in slot 0, targeted by the flown ship.
void TargetedEnemy(Game& g, double y, double x)
{
    Enemy& e = test::LiveEnemy(g, 0, 1, x, y);
    e.ShotY = y;
    e.ShotX = x;
    e.ShotLife = 1;
    g.flown().Target = EnemyTargetBase + 0;
}

void TargetedPod(Game& g, double y, double x)
{
    g.PodActive[0] = 1;
    g.PodY[0] = y;
    g.PodX[0] = x;
    g.flown().Target = PodTargetBase + 0;
}

const FarCase kCases[] = {
    {"flown_ship_velocity", Bound::Velocity, [](Game& g, double v) { g.flown().VelY = v; g.flown().VelX = -v; }},
    {"flown_ship_position", Bound::Place, [](Game& g, double v) { g.flown().PosY = v; g.flown().PosX = v; }},
    {"other_ship_position", Bound::Place, [](Game& g, double v) { Ship& s = test::SecondShip(g); s.PosY = v; s.PosX = -v; }},
    {"other_ship_velocity", Bound::Velocity, [](Game& g, double v) { Ship& s = test::SecondShip(g); s.VelY = v; s.VelX = v; }},
    {"enemy_position", Bound::Place, [](Game& g, double v) { TargetedEnemy(g, v, v); }},
    {"enemy_velocity", Bound::Velocity, [](Game& g, double v) {
         TargetedEnemy(g, 300, 300);
         g.Enemies[0].VelY = v;
         g.Enemies[0].VelX = -v;
         g.Enemies[0].ShotVelY = v;
     }},
    {"pod_position", Bound::Place, [](Game& g, double v) { TargetedPod(g, v, -v); }},
    {"pod_velocity", Bound::Velocity, [](Game& g, double v) {
         TargetedPod(g, 250, 250);
         g.PodVelY[0] = v;
         g.PodVelX[0] = v;
     }},
    {"planet_position", Bound::Place, [](Game& g, double v) {
         g.Planets[0].PosY = v;
         g.Planets[0].PosX = v;
         g.Planets[5].PosY = -v;
         g.flown().Target = 5;
     }},
    {"gate_position", Bound::Place, [](Game& g, double v) {
         g.SystemMarkers[0].PosY = v;
         g.SystemMarkers[0].PosX = v;
     }},
};

class FarObjects : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarObjects, AreDrawnShownAndPickedWithoutOverflow)
{
    for (const double v : FarValues(GetParam().kind)) {
        SCOPED_TRACE(v);
        RecordingUi ui;
        auto g = test::MakeGame();
        g->setUi(&ui);
        LayoutCockpit(*g);
        SetUpNewGameWorld(*g);
        LayoutNavMap(*g, 700, 500);
        GetParam().place(*g, v);

        // Two lidar cycles in the space view, one over the open map.
        for (int tick = 0; tick < 22; ++tick)
            ASSERT_NO_THROW(GameTick(*g)) << "tick " << tick;
        g->NavScreenOpen = True16;
        for (int tick = 0; tick < 11; ++tick)
            ASSERT_NO_THROW(GameTick(*g)) << "map tick " << tick;

        // The mouse over the lidar, the viewport and the map.
        ASSERT_NO_THROW(scr_MouseDown(*g, 300, 300, 600));
        for (const std::int32_t code : {EnemyTargetBase + 0, PodTargetBase + 0, HoverNone}) {
            g->LidarHover = code;
            ASSERT_NO_THROW(lscr_MouseDown(*g, 120, 80)) << code;
            ASSERT_NO_THROW(UpdateTargetInfo(*g)) << code;
        }
        g->NavHover = HoverNone;
        ASSERT_NO_THROW(NavMapClicked(*g, 10, 490));
        ASSERT_NO_THROW(UpdateTargetInfo(*g));
        for (int tick = 0; tick < 11; ++tick)
            ASSERT_NO_THROW(GameTick(*g)) << "last tick " << tick;

        // What the cockpit shows stays text of the game's own kind.
        for (const QString* shown : {&g->Cockpit.lblRange, &g->Cockpit.lblSpeed, &g->Cockpit.lblNAV,
                                     &g->NavScreen.lblRange}) {
            EXPECT_FALSE(shown->contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << shown->toStdString();
            EXPECT_FALSE(shown->contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << shown->toStdString();
        }
        EXPECT_GE(g->flown().Speed, 0);
        g->setUi(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, FarObjects, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kestrov
