/*
 * Tests the mouse handlers that turn clicks on the lidar display and on the space viewport into
 * targets or free destination points for the flown ship, along with the viewport-to-buffer
 * mapping. MakePickGame fixes the ship at 384, 384 and home planet 0 at (250, 350). Each test then
 * sets LidarHover or places enemies, clicks, and reads Target, Dest and the cockpit and nav
 * labels. Destinations come out relative to planet 0 and to the ship, as the traces below show.
 */
#include "flight/MousePicking.h"

#include "core/Game.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// A world with the flown ship at the centre of the 600-pixel view and the
// home planet at (250, 350).
std::unique_ptr<Game> MakePickGame(bool navOpen = false)
{
    auto g = test::MakeWorldGame();
    // redim(0) leaves the single ship that the tests fly.
    g->Ships.redim(0);
    Ship& s = g->Ships[0];
    s.Heading = 1;
    s.PosX = s.PosY = 384;
    s.Target = 3;
    g->CurShip = 0;
    g->Planets[0].PosY = 250;
    g->Planets[0].PosX = 350;
    g->NavScreenOpen = navOpen ? True16 : False16;
    return g;
}

void PlaceEnemy(Game& g, std::int32_t slot, double y, double x)
{
    Enemy& e = g.Enemies[slot];
    e.Heading = 5;
    e.Model = 0; // 32-pixel sprite
    e.PosY = y;
    e.PosX = x;
}

} // namespace

TEST(MousePicking, LidarMouseMoveHalvesAndRoundsToEven)
{
    auto g = MakePickGame();
    lscr_MouseMove(*g, 5, 3); // 2.5 and 1.5
    // Halves round to even: 2.5 and 1.5 both become 2, 3.5 becomes 4 and 50.5 becomes 50.
    EXPECT_EQ(g->LidarMouseX, 2);
    EXPECT_EQ(g->LidarMouseY, 2);
    lscr_MouseMove(*g, 7, 101); // 3.5 and 50.5
    EXPECT_EQ(g->LidarMouseX, 4);
    EXPECT_EQ(g->LidarMouseY, 50);
}

TEST(MousePicking, LidarClickOnNothingSetsAFreePoint)
{
    auto g = MakePickGame(true);
    g->Cockpit.imgTarget = {"imlSt1", 4};
    g->Cockpit.lblRange = "range: 77";
    g->LidarHover = HoverNone;
    lscr_MouseDown(*g, 100, 100);
    // The display's centre is the flown ship's own place.
    const Ship& s = g->flown();
    EXPECT_EQ(s.Target, TargetNone);
    // A click with no hover clears the target and the image but leaves the range label. Both nav
    // labels show the point with two decimals.
    EXPECT_DOUBLE_EQ(s.DestY, -100);
    EXPECT_DOUBLE_EQ(s.DestX, -200);
    EXPECT_EQ(g->Cockpit.lblNAV, "-100.00   -200.00");
    EXPECT_EQ(g->NavScreen.lblNAV, "-100.00   -200.00");
    EXPECT_TRUE(g->Cockpit.imgTarget.empty());
    EXPECT_EQ(g->Cockpit.lblRange, "range: 77");

    // One display pixel is LidarRange / 4 view pixels (35 at 140).
    lscr_MouseDown(*g, 120, 60);
    // Traced: 20 display pixels right of the first click is 700 view pixels, giving 700 - 350 +
    // 150 = 500. 40 pixels up gives -1400 - 250 + 150 = -1500.
    EXPECT_DOUBLE_EQ(s.DestX, 20 * 35 - 350 + 150);
    EXPECT_DOUBLE_EQ(s.DestY, -40 * 35 - 250 + 150);
    EXPECT_EQ(g->Cockpit.lblNAV, "-1,500.00   500.00");
}

TEST(MousePicking, LidarClickOnAnEnemy)
{
    auto g = MakePickGame();
    PlaceEnemy(*g, 7, 1000, 2000);
    g->Enemies[7].DestPlanet = EnemyHunting;
    g->Cockpit.imgTarget = {"imlSt1", 4};
    g->LidarHover = EnemyTargetBase + 7;
    lscr_MouseDown(*g, 10, 10);
    const Ship& s = g->flown();
    EXPECT_EQ(s.Target, EnemyTargetBase + 7);
    // A hunting enemy's label gains [INTERCEPT], and the image set before the click is left as it
    // was.
    EXPECT_EQ(g->Cockpit.lblNAV, "s7[INTERCEPT]");
    EXPECT_EQ(g->Cockpit.lblRange, "range: --");
    // Enemy destinations subtract planet 0's corner and the ship's position, then add 100: 1000 -
    // 250 - 384 + 100 = 466.
    EXPECT_DOUBLE_EQ(s.DestY, 1000 - 250 - 384 + 100);
    EXPECT_DOUBLE_EQ(s.DestX, 2000 - 350 - 384 + 100);
    EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{"imlSt1", 4}));
}

TEST(MousePicking, LidarClickOnAPod)
{
    auto g = MakePickGame(true);
    g->PodY[3] = 500;
    g->PodX[3] = 600;
    g->PodVelY[3] = 2.5;
    g->PodVelX[3] = -1.5;
    g->LidarHover = PodTargetBase + 3;
    lscr_MouseDown(*g, 10, 10);
    const Ship& s = g->flown();
    EXPECT_EQ(s.Target, PodTargetBase + 3);
    EXPECT_EQ(g->Cockpit.lblNAV, "Cargo");
    EXPECT_EQ(g->NavScreen.lblNAV, "Cargo");
    EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{"imlCargo", 1}));
    EXPECT_EQ(g->NavScreen.imgTarget, (PictureRef{"imlCargo", 1}));
    EXPECT_DOUBLE_EQ(s.DestY, 500 - 250 - 384 + 100);
    EXPECT_DOUBLE_EQ(s.DestX, 600 - 350 - 384 + 100);
    // The pod's velocity rounds to even on each axis: 2.5 to 2 and -1.5 to -2.
    EXPECT_EQ(s.TargetVelY, 2);
    EXPECT_EQ(s.TargetVelX, -2);
}

TEST(MousePicking, LidarClickOnAPlanet)
{
    auto g = MakePickGame(true);
    g->Planets[5].PosY = 1250;
    g->Planets[5].PosX = 850;
    // Lidar hover codes for planets are the planet index plus one, so 6 targets planet 5.
    g->LidarHover = 5 + 1;
    lscr_MouseDown(*g, 10, 10);
    const Ship& s = g->flown();
    EXPECT_EQ(s.Target, 5);
    // A planet adds 185 in y and 175 in x to the enemy formula: 1000 - 384 + 100 + 185 = 901.
    EXPECT_DOUBLE_EQ(s.DestY, 1000 - 384 + 100 + 185);
    EXPECT_DOUBLE_EQ(s.DestX, 500 - 384 + 100 + 175);
    EXPECT_EQ(g->Cockpit.lblNAV, g->Planets[5].Name);
    EXPECT_EQ(g->NavScreen.lblNAV, g->Planets[5].Name);
    EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{"imlSt1", 6}));
    EXPECT_EQ(g->Cockpit.lblRange, "range: --");
}

TEST(MousePicking, ViewportClickInTheSolidView)
{
    // The click plus the margin is the buffer pixel; the sprite's square
    // counts with both edges.
    const struct {
        double x, y;
        std::int32_t target;
    } cases[] = {
        {210, 110, EnemyTargetBase + 3}, {200, 100, EnemyTargetBase + 3}, {232, 132, EnemyTargetBase + 3},
        {233, 110, 3},                   {199, 110, 3},                   {210, 133, 3},
    };
    // Traced: x 200 plus the margin lands on the enemy's PosX of 300 and hits, while 199 misses.
    // 232 hits and 233 misses, so both edges of the 32-pixel square count.
    for (const auto& c : cases) {
        auto g = MakePickGame();
        PlaceEnemy(*g, 3, 200, 300);
        scr_MouseDown(*g, c.x, c.y, 600);
        EXPECT_EQ(g->flown().Target, c.target) << c.x << "," << c.y;
    }
}

TEST(MousePicking, ViewportClickPicksTheHighestOverlappingLiveEnemy)
{
    auto g = MakePickGame();
    PlaceEnemy(*g, 3, 200, 300);
    PlaceEnemy(*g, 9, 210, 310);
    PlaceEnemy(*g, 20, 205, 305);
    // Heading 0 marks slot 20 as not live, so it is skipped even though it overlaps the click.
    g->Enemies[20].Heading = 0; // gone
    scr_MouseDown(*g, 215, 115, 600);
    // Slots 3 and 9 both cover the click, and the higher slot, 9, wins.
    EXPECT_EQ(g->flown().Target, EnemyTargetBase + 9);
    EXPECT_EQ(g->Cockpit.lblNAV, "s9");
    EXPECT_EQ(g->Cockpit.lblRange, "range: --");
}

TEST(MousePicking, ViewportClickInTheStretchedZoom)
{
    auto g = MakePickGame();
    g->DrawSolid = False16;
    g->ScreenTooSmall = False16;
    g->ZoomHeight = g->ZoomWidth = 300; // the square (250, 250) to (550, 550) on 600 pixels
    PlaceEnemy(*g, 4, 260, 290);
    // Traced: the 300-pixel square fills the 600-pixel viewport, so x 100 maps to 250 + 100 × 300
    // / 600 = 300 and y 40 maps to 250 + 20 = 270.
    const BufferPoint at = ViewportToBuffer(*g, 100, 40, 600);
    EXPECT_EQ(at.X, 300);
    EXPECT_EQ(at.Y, 270);
    scr_MouseDown(*g, 100, 40, 600);
    EXPECT_EQ(g->flown().Target, EnemyTargetBase + 4);

    // Unzoomed, the stretched view maps like the solid one.
    g->ZoomHeight = g->ZoomWidth = 600;
    // At 600 the mapping only adds the margin: 100 + 100 = 200 and 40 + 100 = 140.
    EXPECT_EQ(ViewportToBuffer(*g, 100, 40, 600).X, 200);
    EXPECT_EQ(ViewportToBuffer(*g, 100, 40, 600).Y, 140);
}
