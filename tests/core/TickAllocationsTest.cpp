// A tick in flight allocates nothing, also with the world busy: enemies
// travelling and exploding, their shots, the player's shots and missiles,
// and pods, in deep space. The lidar tick (one in eleven, which draws its
// lines and labels with a painter) and a game day are left out; so are
// shown messages, and planets, gates and the sun in view, which are drawn
// with a painter.
#include "core/CockpitLayout.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/Numbers.h"
#include "support/HeapAllocations.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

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
        // Out in deep space: planets, gates and the sun are drawn with a
        // painter, and stay far from the view.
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

} // namespace
} // namespace kestrov
