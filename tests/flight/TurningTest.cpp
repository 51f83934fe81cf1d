/*
 * Tests UpdateShipHeading, which turns and draws the flown ship and runs the destruction countdown
 * that hands flight to the next ship or ends the game; MoveAndDrawFleet, which moves the other own
 * ships against the flown one and draws them and their lidar dots; and GetHeadingToPoint. Headings
 * run from 1 to 48, each a 7.5-degree sector counted counter-clockwise from up. GetHeadingToPoint
 * is checked against worked examples and against SectorHeading, an independent atan2 rule, over
 * random points, extreme values and NaN.
 */
#include "core/Headings.h"
#include "flight/ShipSystemsFixture.h"
#include "flight/Turning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace kestrov {
namespace {

using test::AddShip;
using test::MakeFlightGame;

// ---- Turning -------------------------------------------------------------------------

struct TurnCase {
    // heading is the start, turn the command, quick the QuickTurn option and want the heading
    // expected after one call.
    int heading;
    int turn;
    bool quick;
    int want;
};

class Turn : public testing::TestWithParam<TurnCase> {};

TEST_P(Turn, StepsAndWrapsWithinOneTo48)
{
    const TurnCase& c = GetParam();
    auto g = MakeFlightGame();
    g->flown().Heading = static_cast<std::int16_t>(c.heading);
    g->TurnCmd = static_cast<std::int16_t>(c.turn);
    g->options.QuickTurn = c.quick ? 1 : 0;
    UpdateShipHeading(*g);
    EXPECT_EQ(g->flown().Heading, c.want);
}

// Clockwise takes 1 off the heading, or 2 with quick turn, and counter-clockwise adds them; 2 less
// 2 and 1 less 2 both give 48, 47 plus 2 gives 1, and a turn value of 3 leaves the heading
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, Turn,
    testing::Values(TurnCase{10, TurnClockwise, false, 9}, TurnCase{10, TurnCounterClockwise, false, 11},
                    TurnCase{10, TurnClockwise, true, 8}, TurnCase{10, TurnCounterClockwise, true, 12},
                    TurnCase{1, TurnClockwise, false, 48}, TurnCase{48, TurnCounterClockwise, false, 1},
                    // The wrap replaces the value, it does not carry the remainder.
                    TurnCase{2, TurnClockwise, true, 48}, TurnCase{1, TurnClockwise, true, 48},
                    TurnCase{47, TurnCounterClockwise, true, 1}, TurnCase{48, TurnCounterClockwise, true, 1},
                    TurnCase{10, TurnNone, true, 10}, TurnCase{10, 3, false, 10}));

TEST(UpdateShipHeading, DrawsTheFlownShipAtItsCorner)
{
    auto g = MakeFlightGame();
    QImage& buffer = g->viewBuffer();
    buffer.fill(Qt::black);
    UpdateShipHeading(*g);
    const int corner = static_cast<int>(g->flown().PosX);
    bool drawn = false;
    // The 32 by 32 square from the corner is taken on both axes from PosX and must hold a lit
    // pixel, while the pixel just above and left of it stays black.
    for (int y = corner; y < corner + 32; ++y)
        for (int x = corner; x < corner + 32; ++x)
            drawn = drawn || buffer.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(buffer.pixel(corner - 1, corner - 1), qRgb(0, 0, 0));
}

// ---- Destruction --------------------------------------------------------------------------

TEST(UpdateShipHeading, TheCountdownRunsFrom22To28ThenTheNextShipFlies)
{
    auto g = MakeFlightGame();
    // Growing the table to slot 2 lets AddShip place the ship that takes over.
    g->Ships.redimPreserve(2);
    AddShip(*g, 2, 1, 900, 700);
    // Each call adds one from 22; the call after 27 resets the counter to 0, zeroes the old ship's
    // heading and hands flight to slot 2.
    g->ExplosionCounter = 22;
    for (int want = 23; want <= 27; ++want) {
        UpdateShipHeading(*g);
        EXPECT_EQ(g->ExplosionCounter, want);
        EXPECT_EQ(g->CurShip, 0);
        EXPECT_NE(g->Ships[0].Heading, 0);
    }
    UpdateShipHeading(*g);
    EXPECT_EQ(g->ExplosionCounter, 0);
    EXPECT_EQ(g->Ships[0].Heading, 0);
    EXPECT_EQ(g->CurShip, 2);
    // The new flown ship sits at the view centre.
    EXPECT_EQ(g->Ships[2].PosX, 600 / 2.0 - 16 + 100);
}

TEST(UpdateShipHeading, LosingTheLastShipEndsTheGame)
{
    auto g = MakeFlightGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    g->ExplosionCounter = 27;
    UpdateShipHeading(*g);
    // With no other ship, the elimination message, GameStopped 1 and a switch to the menu follow.
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("You have been eliminated.")});
    EXPECT_EQ(g->GameStopped, 1);
    EXPECT_TRUE(ui.screenOps.contains(QStringLiteral("menu")));
    EXPECT_EQ(g->Ships[0].Heading, 0);
}

TEST(UpdateShipHeading, ADestroyedShipsPilotIsNoLongerAssigned)
{
    auto g = MakeFlightGame();
    AddShip(*g, 1, 0, 800, 800);
    g->Pilots.redim(1);
    g->Pilots[1].Active = True16;
    g->Pilots[1].Ship = 0;
    g->Ships[0].Pilot = 1;
    g->ExplosionCounter = 27;
    UpdateShipHeading(*g);
    EXPECT_EQ(g->CurShip, 1);
    // The link is cut on both sides, each set to -1, but the pilot stays active.
    EXPECT_EQ(g->Pilots[1].Ship, -1);
    EXPECT_EQ(g->Pilots[1].Active, True16); // still hired
    EXPECT_EQ(g->Ships[0].Pilot, -1);
}

TEST(UpdateShipHeading, BelowTheCountdownNothingCounts)
{
    auto g = MakeFlightGame();
    // 21 is below the countdown's start at 22, so the call leaves it alone.
    g->ExplosionCounter = 21;
    UpdateShipHeading(*g);
    EXPECT_EQ(g->ExplosionCounter, 21);
}

// ---- The other own ships ---------------------------------------------------------------

TEST(MoveAndDrawFleet, ShipsMoveByTheFlownShipsVelocityLessTheirOwn)
{
    auto g = MakeFlightGame();
    g->flown().VelY = 3;
    g->flown().VelX = -2;
    AddShip(*g, 1, 0, 100, 200);
    AddShip(*g, 2, 0, 100, 200); // grows the table: take references only after this
    Ship& same = g->Ships[1];
    Ship& resting = g->Ships[2];
    same.VelY = 3;
    same.VelX = -2;
    MoveAndDrawFleet(*g);
    // Ship 1 matches the flown ship's velocity and stays put; ship 2, at rest, moves by (3, -2)
    // from (200, 100) to (203, 98).
    EXPECT_EQ(same.PosX, 100);
    EXPECT_EQ(same.PosY, 200);
    EXPECT_EQ(resting.PosX, 98);
    EXPECT_EQ(resting.PosY, 203);
    // 600 / 2 - 16 + 100 = 384: the view centre less half the 32-pixel sprite, plus the 100 the
    // view starts at.
    EXPECT_EQ(g->flown().PosX, 600 / 2.0 - 16 + 100); // the flown ship stays put
}

struct DotCase {
    double pos;
    double posY;
    int wantX, wantY; // -1: no dot
};

class FleetLidarDot : public testing::TestWithParam<DotCase> {};

TEST_P(FleetLidarDot, ShowsOnLidarTicks)
{
    const DotCase& c = GetParam();
    auto g = MakeFlightGame();
    // At lidar range 140, a ship at (368, 368) gives a dot at (51, 51), one at (298, 298) a dot at
    // (50, 50), and one at x 3900 no dot.
    g->LidarRange = 140;
    g->LidarBuffer.fill(Qt::black);
    AddShip(*g, 1, 0, c.pos, c.posY);
    // Phase 0 draws lidar dots; phase 5, in the test below, does not.
    g->TickPhase = 0;
    MoveAndDrawFleet(*g);
    int found = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (g->LidarBuffer.pixel(x, y) == qRgb(0, 255, 0)) {
                ++found;
                EXPECT_EQ(x, c.wantX);
                EXPECT_EQ(y, c.wantY);
            }
    EXPECT_EQ(found, c.wantX < 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FleetLidarDot,
                         testing::Values(DotCase{368, 368, 51, 51}, DotCase{298, 298, 50, 50},
                                         DotCase{3900, 368, -1, -1}));

TEST(MoveAndDrawFleet, NoDotOffTheLidarTick)
{
    auto g = MakeFlightGame();
    g->LidarBuffer.fill(Qt::black);
    AddShip(*g, 1, 0, 368, 368);
    g->TickPhase = 5;
    MoveAndDrawFleet(*g);
    EXPECT_EQ(g->LidarBuffer.pixel(51, 51), qRgb(0, 0, 0));
}

TEST(MoveAndDrawFleet, DrawsShipsUpToTheFarEdgeOfTheBuffer)
{
    // A corner at 700 still puts lit pixels in the buffer; at 701 and at -1, although the nose
    // would fall inside at -1, nothing is drawn.
    for (const auto& [pos, drawn] : {std::pair{700.0, true}, std::pair{701.0, false}, std::pair{-1.0, false}}) {
        auto g = MakeFlightGame();
        QImage& buffer = g->viewBuffer();
        buffer.fill(Qt::black);
        // Heading 25 points down, so its nose lies in the sprite's lower half.
        AddShip(*g, 1, 0, pos, pos).Heading = 25;
        g->flown().Heading = 0; // keep the flown ship out of the picture
        g->CurShip = 0;
        MoveAndDrawFleet(*g);
        bool any = false;
        for (int y = 0; y < buffer.height(); ++y)
            for (int x = 0; x < buffer.width(); ++x)
                any = any || buffer.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_EQ(any, drawn) << "at " << pos;
    }
}

// ---- GetHeadingToPoint ------------------------------------------------------------------

// The heading whose half-open sector (7.5 (h - 1), 7.5 h] holds the angle a,
// counted counter-clockwise from up.
int SectorHeading(double dy, double dx)
{
    // Negating both offsets measures counter-clockwise from up with y growing down: up gives 0,
    // left 90, down 180 and right -90, shifted below to 270.
    double a = std::atan2(-dx, -dy) * 180 / 3.14159265358979323846; // ccw from up
    // Using <= sends exactly up to 360 and so to heading 48, not 0, keeping each sector open below
    // and closed above.
    if (a <= 0)
        a += 360;
    // ceil makes 90 degrees exactly heading 12, while 90.1 gives 13.
    return static_cast<int>(std::ceil(a / 7.5));
}

TEST(GetHeadingToPoint, MatchesTheWorkedExamples)
{
    // Worked: dy -100 and dx -9 give about 5.1 degrees, and ceil(5.1 / 7.5) = 1; dx -13.5 gives
    // about 7.7 degrees, just over the first boundary, so heading 2.
    EXPECT_EQ(GetHeadingToPoint(100, 100, 0, 91), 1);      // up, slightly left
    EXPECT_EQ(GetHeadingToPoint(100, 100, 0, 86.5), 2);    // dy -100, dx -13.5
    EXPECT_EQ(GetHeadingToPoint(100, 100, 0, 109), 48);    // up, slightly right
    EXPECT_EQ(GetHeadingToPoint(100, 100, 109, 0), 13);    // left, slightly down
    EXPECT_EQ(GetHeadingToPoint(100, 100, 200, 109), 25);  // down, slightly right
    EXPECT_EQ(GetHeadingToPoint(100, 100, 91, 200), 37);   // right, slightly up
}

TEST(GetHeadingToPoint, StraightAndDiagonalDirectionsGetTheirNaturalHeading)
{
    struct Case {
        double dy, dx;
        int want;
    };
    for (const Case& c : {Case{-5, 0, 48}, Case{0, -5, 12}, Case{5, 0, 24}, Case{0, 5, 36},
                          Case{-5, -5, 6}, Case{5, -5, 18}, Case{5, 5, 30}, Case{-5, 5, 42},
                          Case{0, 0, 48}}) {
        EXPECT_EQ(GetHeadingToPoint(300, 300, 300 + c.dy, 300 + c.dx), c.want)
            << "dy " << c.dy << " dx " << c.dx;
        // A zero offset has no meaningful atan2 angle, so the helper is asked only about real
        // directions.
        if (c.dy != 0 || c.dx != 0) {
            EXPECT_EQ(SectorHeading(c.dy, c.dx), c.want); // the same boundary rule
        }
    }
}

// Finite points further apart than the doubles reach point the way their
// offset does; a point with no number at all gives the "same point" heading.
TEST(GetHeadingToPoint, PointsFurtherApartThanTheDoublesReachKeepTheirDirection)
{
    constexpr double Max = std::numeric_limits<double>::max();
    struct Case {
        double y1, x1, y2, x2;
        int want;
    };
    // Offsets such as Max - (-Max) overflow to infinity; each expectation uses the offset scaled
    // down by Max, for example (2, 0.5), which points the same way. A NaN in either point gives
    // 48.
    for (const Case& c : {Case{-Max, 0, Max, Max / 2, SectorHeading(2, 0.5)},
                          Case{Max, Max, -Max, -Max / 3, SectorHeading(-2, -4.0 / 3)},
                          Case{Max / 2, -Max, -Max, Max, SectorHeading(-1.5, 2)},
                          Case{0, -Max, 0, Max, 36}, Case{-Max, -Max, Max, Max, 30},
                          Case{std::nan(""), 0, 5, 5, 48}, Case{0, 0, 5, std::nan(""), 48}}) {
        EXPECT_EQ(GetHeadingToPoint(c.y1, c.x1, c.y2, c.x2), c.want)
            << c.y1 << ", " << c.x1 << " to " << c.y2 << ", " << c.x2;
    }
}

TEST(GetHeadingToPoint, AgreesWithTheSectorRuleInEveryDirection)
{
    // Fixed seeds make every run draw the same points.
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> coord(-5000, 5000);
    int checked = 0;
    // Points skipped near a boundary do not count, so exactly 20000 directions are compared.
    while (checked < 20000) {
        const double y1 = coord(rng), x1 = coord(rng), y2 = coord(rng), x2 = coord(rng);
        const double dy = y2 - y1, dx = x2 - x1;
        // Leave out directions within a hair of a sector boundary, where the
        // two computations may round apart.
        double a = std::atan2(-dx, -dy) * 180 / 3.14159265358979323846;
        if (a < 0)
            a += 360;
        const double offBoundary = std::fmod(a, 7.5);
        // Angles within 1e-6 degrees of a multiple of 7.5 are skipped, on either side of the
        // boundary.
        if (offBoundary < 1e-6 || offBoundary > 7.5 - 1e-6)
            continue;
        const int h = GetHeadingToPoint(y1, x1, y2, x2);
        ASSERT_EQ(h, SectorHeading(dy, dx)) << "dy " << dy << " dx " << dx;
        ++checked;
    }
}

TEST(GetHeadingToPoint, AlwaysGivesAHeadingFromOneTo48)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-3, 3);
    for (int i = 0; i < 2000; ++i) {
        // Mixing offsets of about 1e-9 and 1e9, and zeros, covers near-axis, extreme and
        // same-point inputs; every result must fall within 1 to 48.
        const int h = GetHeadingToPoint(coord(rng), coord(rng), coord(rng) * 1e-9, coord(rng) * 1e9);
        EXPECT_GE(h, 1);
        EXPECT_LE(h, 48);
    }
}

} // namespace
} // namespace kestrov
