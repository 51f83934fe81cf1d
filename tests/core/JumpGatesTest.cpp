/*
 * Checks UpdateJumpGates on a ship in flight. A pass moves each used marker by the ship's
 * velocity, advances and draws the frames of those in view, and on the lidar phase with the
 * landing system on acts on a marker centred in the view: a gate opens the jump screen, then stops
 * the ship and ends the pass, while the sun burns shields and then hull.
 */
#include "core/JumpGates.h"

#include "core/Game.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// A ship in flight with the four gates and the sun far out of view, the
// landing system on, a recording UI and a phase that is not the lidar tick.
struct Markers {
    std::unique_ptr<Game> g = test::MakeGame();
    test::RecordingUi ui;
    // Ship 0 is flown after the list is emptied; markers 0 to 3 are ten-frame gates and the rest
    // up to SystemMarkersUsed two-frame suns, all at frame 1 and placed from 50000 up, 1000 apart,
    // far out of view.
    Markers()
    {
        g->setUi(&ui);
        g->Ships.redim(0);
        g->CurShip = 0;
        for (std::int32_t k = 0; k < SystemMarkersUsed; ++k) {
            SystemMarker& m = g->SystemMarkers[k];
            m.Kind = k < 4 ? MarkerGate : MarkerSun;
            m.FrameCount = k < 4 ? 10 : 2;
            m.Frame = 1;
            m.PosY = m.PosX = 50000 + 1000 * k;
        }
        g->flown().IlsOn = 1;
        g->flown().Shields = 30;
        g->flown().Hull = 100;
        g->TickPhase = 5;
    }
    ~Markers() { g->setUi(nullptr); }
    // Sets a marker's position and returns it so a test can also set its frame.
    SystemMarker& place(std::int32_t k, double y, double x)
    {
        SystemMarker& m = g->SystemMarkers[k];
        m.PosY = y;
        m.PosX = x;
        return m;
    }
};

} // namespace

// For a 600 view the centring window is strictly inside 235..265 on both axes, for a 400 view
// strictly inside 135..165; a centred gate on the lidar phase opens exactly one screen.
TEST(JumpGates, CentringWindowOfBothViewsHasStrictEdges)
{
    struct Case {
        std::int32_t viewSize;
        double y, x;
        bool centred;
    };
    const Case cases[] = {
        {600, 250, 250, true},    {600, 235.5, 264.5, true}, {600, 235, 250, false}, {600, 250, 265, false},
        {600, 265, 250, false},   {600, 250, 235, false},    {400, 150, 150, true},  {400, 135.5, 164.5, true},
        {400, 135, 150, false},   {400, 150, 165, false},    {400, 250, 250, false},
    };
    for (const Case& c : cases) {
        Markers f;
        f.g->ViewSize = c.viewSize;
        f.g->TickPhase = LidarPhase;
        f.place(2, c.y, c.x);
        EXPECT_EQ(MarkerIsCentred(*f.g, f.g->SystemMarkers[2]), c.centred) << c.viewSize << ": " << c.y << "," << c.x;
        UpdateJumpGates(*f.g);
        EXPECT_EQ(f.ui.screens.size(), c.centred ? 1u : 0u) << c.viewSize << ": " << c.y << "," << c.x;
    }
}

TEST(JumpGates, AGateOpensTheJumpScreenOnlyOnTheLidarTickWithTheLandingSystemOn)
{
    struct Case {
        std::int32_t phase;
        std::int16_t ils;
        bool opens;
    };
    // Only LidarPhase together with IlsOn 1 opens the screen; either condition alone does not.
    for (const Case c : {Case{LidarPhase, 1, true}, Case{LidarPhase, 0, false}, Case{6, 1, false}}) {
        Markers f;
        f.g->TickPhase = c.phase;
        f.g->flown().IlsOn = c.ils;
        f.place(0, 250, 250);
        UpdateJumpGates(*f.g);
        EXPECT_EQ(f.ui.screens, c.opens ? std::vector<ScreenId>{ScreenId::JumpGate} : std::vector<ScreenId>{})
            << c.phase << " " << c.ils;
    }
}

TEST(JumpGates, AfterTheJumpScreenTheShipStopsAndThePassEnds)
{
    Markers f;
    f.g->TickPhase = LidarPhase;
    Ship& ship = f.g->flown();
    ship.VelY = 2;
    ship.VelX = -3;
    ship.AutopilotOn = 1;
    ship.ThrustMode = 1;
    f.g->TurnCmd = 1;
    f.g->Cockpit.lblGearColor = 0xFF00FF00;
    // With VelY 2 and VelX -3 this gate moves to 250, 250 during the pass, inside the centring
    // window.
    f.place(1, 248, 253);
    // Marker 3 is in view but comes after the gate, so it must stay unmoved.
    f.place(3, 10, 20);
    const double sunY = f.g->SystemMarkers[4].PosY;
    bool screenSawTheShipMoving = false;
    // Records whether the ship was still moving when the screen opened, so stopping the ship must
    // come after the screen.
    f.ui.onOpenScreen = [&](ScreenId) { screenSawTheShipMoving = f.g->flown().VelY == 2; };

    UpdateJumpGates(*f.g);

    EXPECT_TRUE(screenSawTheShipMoving);
    EXPECT_EQ(ship.VelY, 0);
    EXPECT_EQ(ship.VelX, 0);
    EXPECT_EQ(ship.AutopilotOn, 0);
    EXPECT_EQ(ship.IlsOn, 0);
    EXPECT_EQ(ship.ThrustMode, ThrustOff);
    EXPECT_EQ(f.g->TurnCmd, TurnNone);
    EXPECT_EQ(f.g->Cockpit.lblGearColor, SwitchOffColor);
    // The gate itself moved before the test but does not animate; the
    // markers after it are not moved in this tick.
    EXPECT_EQ(f.g->SystemMarkers[1].PosY, 250);
    EXPECT_EQ(f.g->SystemMarkers[1].Frame, 1);
    EXPECT_EQ(f.g->SystemMarkers[3].PosY, 10);
    EXPECT_EQ(f.g->SystemMarkers[3].Frame, 1);
    EXPECT_EQ(f.g->SystemMarkers[4].PosY, sunY);
    // The marker before it moved and animated.
    EXPECT_EQ(f.g->SystemMarkers[0].PosY, 50002);
}

TEST(JumpGates, TheSunBurnsShieldsThenHull)
{
    struct Case {
        double shields, hull, shieldsAfter, hullAfter;
    };
    // Each burn costs 12, taken from the shields first and the rest from the hull: shields of 6
    // give 6 and the hull loses the other 6, 100 to 94; the hull may go below 0, 5 to -7.
    const Case cases[] = {{30, 100, 18, 100}, {12.5, 100, 0.5, 100}, {12, 100, 0, 100},
                          {6, 100, 0, 94},    {0, 100, 0, 88},       {0, 5, 0, -7}};
    for (const Case& c : cases) {
        Markers f;
        f.g->TickPhase = LidarPhase;
        f.g->flown().Shields = c.shields;
        f.g->flown().Hull = c.hull;
        f.place(4, 250, 250);
        UpdateJumpGates(*f.g);
        EXPECT_EQ(f.g->flown().Shields, c.shieldsAfter) << c.shields;
        EXPECT_EQ(f.g->flown().Hull, c.hullAfter) << c.shields;
        EXPECT_TRUE(f.ui.screens.empty());
        EXPECT_TRUE(f.ui.messages.empty());
    }
}

TEST(JumpGates, TheSunBurnsOnlyOnTheLidarTickWithTheLandingSystemOn)
{
    // Off the lidar phase, or with the landing system off, the sun does no damage.
    for (const auto& [phase, ils] : {std::pair{6, std::int16_t{1}}, std::pair{LidarPhase, std::int16_t{0}}}) {
        Markers f;
        f.g->TickPhase = phase;
        f.g->flown().IlsOn = ils;
        f.place(4, 250, 250);
        UpdateJumpGates(*f.g);
        EXPECT_EQ(f.g->flown().Shields, 30);
        EXPECT_EQ(f.g->flown().Hull, 100);
    }
}

TEST(JumpGates, MarkersMoveWithTheWorldUnlessEmptyOrBeyondTheFive)
{
    Markers f;
    f.g->flown().VelY = 1.5;
    f.g->flown().VelX = -2;
    // Frame 0 marks an empty marker, which is skipped even though it lies in view.
    f.g->SystemMarkers[2].Frame = 0;
    f.place(2, 7, 8);
    SystemMarker& spare = f.g->SystemMarkers[6];
    // Marker 6 lies beyond the used markers: though centred on the lidar phase, it is neither
    // moved nor acted on.
    spare = {250, 250, 1, MarkerGate, 10};
    f.g->TickPhase = LidarPhase;

    UpdateJumpGates(*f.g);

    // 50000 + 1.5 on Y and 50000 - 2 on X.
    EXPECT_EQ(f.g->SystemMarkers[0].PosY, 50001.5);
    EXPECT_EQ(f.g->SystemMarkers[0].PosX, 49998);
    EXPECT_EQ(f.g->SystemMarkers[4].PosY, 54001.5);
    EXPECT_EQ(f.g->SystemMarkers[2].PosY, 7); // empty: skipped
    EXPECT_EQ(f.g->SystemMarkers[2].Frame, 0);
    EXPECT_EQ(spare, (SystemMarker{250, 250, 1, MarkerGate, 10}));
    EXPECT_TRUE(f.ui.screens.empty());
}

TEST(JumpGates, ViewWindowIncludesItsEdges)
{
    struct Case {
        double y, x;
        bool inView;
    };
    // The view spans -100..600 inclusive on both axes; half a pixel past either edge is out.
    const Case cases[] = {{-100, -100, true}, {600, 600, true},  {-100.5, 0, false},
                          {0, 600.5, false},  {601, 601, false}, {300, -101, false}};
    for (const Case& c : cases) {
        Markers f;
        f.place(0, c.y, c.x);
        EXPECT_EQ(MarkerInView(*f.g, f.g->SystemMarkers[0]), c.inView) << c.y << "," << c.x;
        UpdateJumpGates(*f.g);
        EXPECT_EQ(f.g->SystemMarkers[0].Frame, c.inView ? 2 : 1) << c.y << "," << c.x; // only in view it animates
    }
}

TEST(JumpGates, GatesAnimateEveryTickAndTheSunOnPhaseSix)
{
    Markers f;
    f.place(0, 0, 0).Frame = 10;
    f.place(1, 100, 100).Frame = 4;
    f.place(4, 300, 300).Frame = 2;
    // Gates advance one frame per call and wrap from FrameCount to 1, so 10 becomes 1 and then 6
    // after six calls, and 4 becomes 10; the sun advances only on phase 6.
    for (const std::int32_t phase : {1, 2, 3, 4, 5, 6}) {
        f.g->TickPhase = phase;
        UpdateJumpGates(*f.g);
    }
    EXPECT_EQ(f.g->SystemMarkers[0].Frame, 6);  // 10 -> 1 on the first tick
    EXPECT_EQ(f.g->SystemMarkers[1].Frame, 10);
    EXPECT_EQ(f.g->SystemMarkers[4].Frame, 1);  // once, wrapping from 2
}

TEST(JumpGates, GatesAndTheSunAreDrawnIntoTheViewBuffer)
{
    Markers f;
    f.g->ViewBuffer[0] = QImage(800, 800, QImage::Format_RGB32);
    f.g->ViewBuffer[0].fill(Qt::black);
    f.place(0, 0, 0);     // gate at buffer (100, 100)
    f.place(4, 300, 300); // sun at buffer (400, 400)
    UpdateJumpGates(*f.g);
    const QImage& view = f.g->ViewBuffer[0];
    EXPECT_NE(view.pixel(149, 149), qRgb(0, 0, 0));
    EXPECT_NE(view.pixel(449, 449), qRgb(0, 0, 0));
    // Left of and above the gate's corner at (100, 100), so it is untouched.
    EXPECT_EQ(view.pixel(90, 90), qRgb(0, 0, 0));
    // "JUMP GATE" in near-black across the bright middle of the gate.
    int dark = 0;
    for (int y = 144; y < 156; ++y)
        for (int x = 119; x < 179; ++x)
            dark += qGray(view.pixel(x, y)) < 40;
    EXPECT_GT(dark, 20);
}
