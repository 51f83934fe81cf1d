/*
 * Checks UpdateCargoPods over single ticks. A pod moves by its own velocity plus the flown ship's
 * velocity, and animates and draws only when it is in view. It is picked up only inside a window
 * around the ship's spot on the view. ScriptDraws fixes the random draws, so a pick-up loads a
 * known commodity and quantity. PutPod writes a pod straight into the game's parallel pod arrays,
 * and the last test checks the target box and hover label that the call draws on the lidar.
 */
#include "core/CargoPods.h"

#include "core/CargoHold.h"
#include "flight/ShipSystemsFixture.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

using namespace test;

// Pod j present at view position (x, y), at rest, showing picture 1 next.
void PutPod(Game& g, std::int32_t j, double x, double y)
{
    g.PodActive[j] = 1;
    g.PodX[j] = x;
    g.PodY[j] = y;
    g.PodVelY[j] = 0;
    g.PodVelX[j] = 0;
}

TEST(UpdateCargoPods, PodsDriftByTheirOwnVelocityAndTheWorldAlsoOutOfView)
{
    auto g = MakeFlightGame();
    g->flown().VelY = 1;
    g->flown().VelX = -2;
    PutPod(*g, 4, 5000, -3000);
    g->PodActive[4] = 6;
    g->PodVelY[4] = 0.5;
    g->PodVelX[4] = 0.25;
    UpdateCargoPods(*g);
    // The step is the pod's velocity plus the flown ship's: Y moves by 0.5 + 1 = 1.5 and X by 0.25
    // + (-2) = -1.75.
    EXPECT_EQ(g->PodY[4], -3000 + 1.5);
    EXPECT_EQ(g->PodX[4], 5000 - 1.75);
    EXPECT_EQ(g->PodActive[4], 6); // out of view: the animation waits
}

TEST(UpdateCargoPods, APodInViewIsDrawnAndAnimates1To9)
{
    auto g = MakeFlightGame();
    PutPod(*g, 0, 100, 100);
    g->PodActive[0] = 9;
    QImage& view = g->viewBuffer();
    view.fill(Qt::black);
    UpdateCargoPods(*g);
    // The picture number runs from 1 to 9, so after 9 it wraps back to 1.
    EXPECT_EQ(g->PodActive[0], 1);
    bool drawn = false;
    for (int y = 200; y < 232; ++y)
        for (int x = 200; x < 232; ++x)
            drawn = drawn || (view.pixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_TRUE(drawn);
}

struct WindowCase {
    double x, y;
    bool picked;
};

class PickUpWindow : public testing::TestWithParam<WindowCase> {};

// H = 250 for the 600-pixel view: picked up strictly between 264 and 291.
TEST_P(PickUpWindow, Edges)
{
    const WindowCase& c = GetParam();
    auto g = MakeFlightGame();
    // The first draw picks the commodity and the second the quantity, as the pick-up test shows
    // with item 4 and five units.
    ScriptDraws(*g, {DrawFor(4, 6), DrawFor(5, 9)});
    PutPod(*g, 2, c.x, c.y);
    UpdateCargoPods(*g);
    EXPECT_EQ(g->PodActive[2] == 0, c.picked);
}

// Each edge is tried alone. An x of 264 or 291 misses, while 264.5 and 290.5 hit; with x at 270, a
// y of 264 or 291 misses.
INSTANTIATE_TEST_SUITE_P(Cases, PickUpWindow,
                         testing::Values(WindowCase{264, 270, false}, WindowCase{264.5, 270, true},
                                         WindowCase{290.5, 290.5, true}, WindowCase{291, 270, false},
                                         WindowCase{270, 264, false}, WindowCase{270, 291, false}));

TEST(UpdateCargoPods, FlyingOverAPodLoadsARandomCargoAndClearsTargetAutopilotAndThrust)
{
    auto g = MakeFlightGame();
    ScriptDraws(*g, {DrawFor(4, 6), DrawFor(5, 9)});
    Ship& ship = g->flown();
    ship.Target = PodTargetBase + 2;
    ship.AutopilotOn = 1;
    ship.ThrustMode = ThrustForward;
    ship.VelY = 0.5;
    const double mass = ship.Mass;
    // y at 269.5 keeps the pod inside the window, so it is picked up.
    PutPod(*g, 2, 270 - 0, 270 - 0.5);
    UpdateCargoPods(*g);
    EXPECT_EQ(g->PodActive[2], 0);
    EXPECT_EQ(CountCargoItem(*g, 4, g->CurShip), 5);
    // A unit picked up from a pod is recorded as paid zero, which lowers the average price of that
    // commodity.
    EXPECT_EQ(ship.Cargo[0].PaidPrice, Currency(0));
    EXPECT_EQ(ship.Mass, mass + 5 * 14000);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("5 Iron Ore secured in cargo bay."));
    // The target is cleared because it was this pod, and autopilot and thrust are switched off,
    // while the velocity is left as it was.
    EXPECT_EQ(ship.Target, TargetNone);
    EXPECT_EQ(ship.AutopilotOn, 0);
    EXPECT_EQ(ship.ThrustMode, ThrustOff);
    EXPECT_EQ(ship.VelY, 0.5);
}

TEST(UpdateCargoPods, ItemsRunFromCigarettesToGoldOre)
{
    // The lowest draw gives item 1 and MaxDraw gives item 6; a quantity draw of 0 gives a single
    // unit.
    for (const auto& [draw, item] : {std::pair{0.0f, 1}, std::pair{MaxDraw, 6}}) {
        auto g = MakeFlightGame();
        ScriptDraws(*g, {draw, 0.0f});
        PutPod(*g, 2, 270, 270);
        UpdateCargoPods(*g);
        EXPECT_EQ(CountCargoItem(*g, item, g->CurShip), 1);
    }
}

TEST(UpdateCargoPods, UnderAFullHoldThePodStaysAndTheMessageComesEveryTick)
{
    auto g = MakeFlightGame();
    Ship& ship = g->flown();
    for (std::int32_t i = 0; i <= ship.CargoUB; ++i)
        ship.Cargo[i].Item = 0;
    // Each tick uses two draws, so the two calls need four.
    ScriptDraws(*g, {0.5f, 0.5f, 0.5f, 0.5f});
    ship.Target = PodTargetBase + 2;
    PutPod(*g, 2, 270, 270);
    UpdateCargoPods(*g);
    UpdateCargoPods(*g);
    // The pod stays, yet its picture still advances from 1 to 3 over the two ticks, and the target
    // on it is kept.
    EXPECT_EQ(g->PodActive[2], 3);
    EXPECT_EQ(ship.Target, PodTargetBase + 2);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("cargo hold full -- unable to load cargo!"));
    EXPECT_EQ(g->MessageQueue[1], QStringLiteral("cargo hold full -- unable to load cargo!"));
}

TEST(UpdateCargoPods, OnTheLidarTheTargetIsBoxedAndTheHoveredPodLabelled)
{
    auto g = MakeFlightGame();
    g->TickPhase = 0;
    g->LidarBuffer.fill(Qt::black);
    // 50 + (x - 100 - 48) / 70: x = 148 gives 50, 218 gives 51 ... 428 gives 54.
    PutPod(*g, 1, 148, 148);
    PutPod(*g, 2, 428, 148);
    g->flown().Target = PodTargetBase + 1;
    // The mouse is one pixel off pod 2's dot at (54, 50) and still counts as hovering it.
    g->LidarMouseX = 54;
    g->LidarMouseY = 51;
    UpdateCargoPods(*g);
    EXPECT_EQ(g->LidarBuffer.pixel(50, 50), qRgb(100, 0, 170));
    // The grey pixel two steps up and left of the target's dot belongs to the box drawn around it.
    EXPECT_EQ(g->LidarBuffer.pixel(48, 48), qRgb(70, 70, 70));
    EXPECT_EQ(g->LidarBuffer.pixel(54, 50), qRgb(100, 0, 170));
    EXPECT_EQ(g->LidarBuffer.pixel(52, 48), qRgb(255, 237, 96));
    EXPECT_EQ(g->LidarHover, PodTargetBase + 2);
}

} // namespace
} // namespace kestrov
