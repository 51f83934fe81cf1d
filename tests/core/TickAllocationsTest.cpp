// A tick in flight allocates nothing, also with the world busy: enemies
// travelling and exploding, their shots, the player's shots and missiles,
// and pods, in deep space; on the lidar tick too, with the navigation map
// open, with time compression on, and with messages shown, a jump gate, the
// sun and a planet in view, an enemy's caption on the lidar and the frame
// rate shown. A game day
// is left out (its news and prices are events of their own). The first
// ticks may allocate: they draw the pictures and keep the labels' shapes.
#include "core/CockpitLayout.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/Numbers.h"
#include "flight/NavScreen.h"
#include "support/HeapAllocations.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace kestrov {
namespace {

constexpr double DeepSpace = 50000;

class TickAllocations : public testing::Test {
protected:
    void SetUp() override
    {
        g = test::MakeGame();
        g->setUi(&ui);
        LayoutCockpit(*g);
        SetUpNewGameWorld(*g);
        // Out in deep space, far from the planets, gates and the sun; the
        // last test brings them into view.
        for (Planet& planet : g->Planets)
            planet.PosX += DeepSpace;
        for (SystemMarker& marker : g->SystemMarkers)
            marker.PosX += DeepSpace;
        Fill();
    }
    void TearDown() override
    {
        g->setUi(nullptr);
    }

    // The busy state, put back before every tick.
    void Fill()
    {
        Ship& ship = g->flown();
        ship.VelY = 3;
        ship.VelX = -2;
        ship.Fuel = ship.FuelCapacity;
        ship.ThrustMode = ThrustForwardAlt;
        ship.Target = TargetNone;
        for (std::int32_t j = 0; j < 30; ++j) {
            Enemy& e = g->Enemies[j];
            e = Enemy{};
            e.Model = static_cast<std::int16_t>(j % 4);
            e.Strength = g->ShipModels[e.Model].MaxHull;
            e.StrengthMax = CLng(e.Strength);
            e.Friction = 4;
            e.PosY = 60 + (j / 6) * 90;
            e.PosX = 60 + (j % 6) * 90;
            e.Heading = static_cast<std::int16_t>(1 + j % 48);
            e.DestPlanet = static_cast<std::int16_t>(j % 40);
            if (j % 7 == 0) {
                e.Heading = 0;
                e.ExplodeFrame = 1 + j % 40;
                g->PodActive[j] = 1 + j % 9;
                g->PodY[j] = e.PosY - 100;
                g->PodX[j] = e.PosX - 100;
            }
            e.ShotLife = 2;
            e.ShotY = e.PosY + 12;
            e.ShotX = e.PosX + 6;
            e.ShotVelX = 5;
        }
        for (std::int32_t i = 0; i < 12; ++i) {
            Shot& s = g->Shots[i];
            s = Shot{};
            s.Active = True16;
            s.Age = 2;
            s.Heading = 1 + i * 4;
            s.PosY = 100 + i * 40;
            s.PosX = 40;
            s.Kind = i % 3 == 0 ? WeaponMissile : 1 + i % 7;
            s.Target = i % 3 == 0 ? EnemyTargetBase + i : TargetNone;
        }
        for (QString& line : g->MessageQueue)
            line.clear();
        g->DayCountdown = 100;
    }

    test::RecordingUi ui;
    std::unique_ptr<Game> g;
};

TEST_F(TickAllocations, NoneOnAFlyingTickOfABusyWorld)
{
    if (!test::HeapAllocationsCounted())
        GTEST_SKIP() << "the sanitizers keep their own allocator";
    for (int i = 0; i < 2 * TickPhases; ++i) { // the pictures are drawn, the labels made
        Fill();
        GameTick(*g);
    }
    for (int i = 0; i < 3 * TickPhases; ++i) {
        Fill();
        const long long before = test::HeapAllocationCount();
        GameTick(*g);
        const long long made = test::HeapAllocationCount() - before;
        if (g->TickPhase != LidarPhase) {
            EXPECT_EQ(made, 0) << "tick phase " << g->TickPhase;
        }
    }
}

// Ticks counted after the warm-up: the allocations of each, by tick phase.
// The game's own UI stands in for the recording one, which keeps a line of
// text for every refresh of the map.
void ExpectNoneOnAnyTick(Game& g, const std::function<void()>& fill)
{
    g.setUi(nullptr);
    for (int i = 0; i < 2 * TickPhases; ++i) { // the pictures are drawn, the labels' shapes kept
        fill();
        GameTick(g);
    }
    for (int i = 0; i < 3 * TickPhases; ++i) {
        fill();
        const long long before = test::HeapAllocationCount();
        GameTick(g);
        EXPECT_EQ(test::HeapAllocationCount() - before, 0) << "tick phase " << g.TickPhase;
    }
}

// How the busy world is shown.
struct BusyView {
    const char* name;
    bool navMap;
    bool timeCompression;
};

void PrintTo(const BusyView& view, std::ostream* out)
{
    *out << view.name;
}

class TickAllocationsShown : public TickAllocations, public testing::WithParamInterface<BusyView> {};

TEST_P(TickAllocationsShown, NoneOnAnyTickOfABusyWorld)
{
    if (!test::HeapAllocationsCounted())
        GTEST_SKIP() << "the sanitizers keep their own allocator";
    const BusyView view = GetParam();
    if (view.navMap) {
        // Zoomed out to show the planets far off, their names and their
        // systems' names printed.
        LayoutNavMap(*g, 400, 400);
        g->NavScreenOpen = True16;
        g->NavZoom = NavZoomMax;
        g->NavScreen.chkShowNames = 1;
        g->NavScreen.chkShowSysNames = 1;
    }
    g->TimeCompression = view.timeCompression ? True16 : False16;
    ExpectNoneOnAnyTick(*g, [this] {
        Fill();
        g->flown().Target = 3; // a planet: the target line on the lidar and the map
    });
}

INSTANTIATE_TEST_SUITE_P(EveryView, TickAllocationsShown,
                         testing::Values(BusyView{"SpaceView", false, false}, BusyView{"NavigationMap", true, false},
                                         BusyView{"TimeCompression", false, true},
                                         BusyView{"NavigationMapAndTimeCompression", true, true}),
                         [](const testing::TestParamInfo<BusyView>& info) { return std::string(info.param.name); });

TEST_F(TickAllocations, NoneWithMessagesMarkersAPlanetInViewAnEnemyHoveredAndTheFrameRate)
{
    if (!test::HeapAllocationsCounted())
        GTEST_SKIP() << "the sanitizers keep their own allocator";
    LayoutNavMap(*g, 400, 400);
    g->NavScreenOpen = True16;
    bool hovered = false;
    ExpectNoneOnAnyTick(*g, [&] {
        Fill();
        g->MessageQueue[0] = QStringLiteral("[s4 Nexus Patrol: move along]");
        g->MessageQueue[1] = QStringLiteral("[10004.250] Engine prices fall");
        g->DayCountdown = 100;
        // 60 frames a second shown over the view.
        g->ShowFps = 1;
        g->FrameCount = 600;
        g->FpsStartTime = -10.5 / 86400;
        g->SystemMarkers[0] = SystemMarker{120, 300, 1, MarkerGate, 4};
        g->SystemMarkers[1] = SystemMarker{350, 150, 1, MarkerSun, 4};
        Planet& planet = g->Planets[0];
        planet.PosY = 320;
        planet.PosX = 330;
        // Over enemy 1's blip on the lidar: a trader, captioned with its
        // destination.
        g->LidarMouseY = 46;
        g->LidarMouseX = 47;
        hovered = hovered || g->LidarHover == EnemyTargetBase + 1;
    });
    EXPECT_TRUE(hovered);
}

} // namespace
} // namespace kestrov
