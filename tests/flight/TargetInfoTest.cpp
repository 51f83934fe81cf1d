/*
 * Tests UpdateTargetInfo and ShowTargetPicture, which fill the cockpit's target label, range label
 * and picture from the flown ship's Target: a planet index, EnemyTargetBase plus an enemy slot,
 * PodTargetBase plus a pod, or TargetNone. The navigation screen's label and picture change only
 * while NavScreenOpen is set, so most tests check both panels. Each test builds a world with a
 * single ship, slot 0, as the flown one.
 */
#include "flight/TargetInfo.h"

#include "core/Game.h"
#include "planets/Discovery.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

std::unique_ptr<Game> MakeTargetGame(std::int32_t target, bool navOpen = false)
{
    auto g = test::MakeWorldGame();
    g->Ships.redim(0);
    Ship& s = g->Ships[0];
    s.Heading = 1;
    s.Target = target;
    g->CurShip = 0;
    g->NavScreenOpen = navOpen ? True16 : False16;
    return g;
}

// The navigation label an untouched screen shows, used to prove it was left alone.
const QString NavDesign = QStringLiteral("<select destination>");
const QString NoTarget = QStringLiteral("[no target]");

} // namespace

TEST(TargetInfo, PlanetPictureAndName)
{
    const struct {
        std::int32_t planet, picture;
    } cases[] = {{0, 1}, {27, 28}, {28, 29}, {29, 1}, {40, 1}};
    for (const auto& c : cases) {
        auto g = MakeTargetGame(c.planet);
        UpdateTargetInfo(*g);
        EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{"imlSt1", c.picture})) << c.planet;
        EXPECT_EQ(g->Cockpit.lblNAV, g->Planets[c.planet].Name);
        EXPECT_EQ(g->Cockpit.lblRange, "range: --");
        // The navigation screen is closed: nothing of it changes.
        EXPECT_EQ(g->NavScreen.lblNAV, NavDesign);
        EXPECT_TRUE(g->NavScreen.imgTarget.empty());
    }
    auto g = MakeTargetGame(28, true);
    UpdateTargetInfo(*g);
    EXPECT_EQ(g->NavScreen.lblNAV, g->Planets[28].Name);
    EXPECT_EQ(g->NavScreen.imgTarget, (PictureRef{"imlSt1", 29}));
}

TEST(TargetInfo, EnemyNameLines)
{
    auto g = MakeTargetGame(0, true);
    g->Enemies[7].DestPlanet = 3;
    g->Enemies[12].DestPlanet = EnemyHunting;
    g->Enemies[5].DestPlanet = EnemyIdle;
    g->Enemies[6].DestPlanet = 45;
    const struct {
        std::int32_t slot;
        QString line;
    } cases[] = {
        {7, "s7[" + g->Planets[3].Name + "]"}, {12, "s12[INTERCEPT]"}, {5, "s5"}, {6, "s6"}, {0, "s0"},
    };
    for (const auto& c : cases) {
        g->Cockpit.imgTarget = {"imlSt1", 4};
        g->flown().Target = EnemyTargetBase + c.slot;
        UpdateTargetInfo(*g);
        EXPECT_EQ(g->Cockpit.lblNAV, c.line);
        EXPECT_EQ(g->NavScreen.lblNAV, c.line);
        EXPECT_EQ(g->Cockpit.lblRange, "range: --");
        EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{"imlSt1", 4})); // left as it was
    }
}

TEST(TargetInfo, CargoPod)
{
    auto g = MakeTargetGame(PodTargetBase + 4, true);
    UpdateTargetInfo(*g);
    EXPECT_EQ(g->Cockpit.lblNAV, "Cargo");
    EXPECT_EQ(g->NavScreen.lblNAV, "Cargo");
    EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{"imlCargo", 1}));
    EXPECT_EQ(g->NavScreen.imgTarget, (PictureRef{"imlCargo", 1}));
    EXPECT_EQ(g->Cockpit.lblRange, "range: --");
}

TEST(TargetInfo, FreePointShowsItsCoordinatesThenClearsTheTarget)
{
    auto g = MakeTargetGame(TargetNone);
    g->flown().DestY = 1234.5;
    g->flown().DestX = -0.25;
    g->Cockpit.imgTarget = {"imlSt1", 3};
    g->Cockpit.lblRange = "range: 12";
    UpdateTargetInfo(*g);
    // 1234.5 prints with a thousands comma and two decimals, -0.25 with no leading zero, the two
    // parted by three spaces.
    EXPECT_EQ(g->Cockpit.lblNAV, "1,234.50   -.25");
    EXPECT_TRUE(g->Cockpit.imgTarget.empty());
    // After showing the point, ClearTarget runs: the range label becomes "--" and the target is
    // TargetNone.
    EXPECT_EQ(g->Cockpit.lblRange, "--"); // ClearTarget's
    EXPECT_EQ(g->flown().Target, TargetNone);
    EXPECT_EQ(g->NavScreen.lblNAV, NavDesign);

    // With the navigation screen open, ClearTarget's "[no target]" follows.
    g->NavScreenOpen = True16;
    // The target is now TargetNone, so with the screen open both labels read "[no target]".
    UpdateTargetInfo(*g);
    EXPECT_EQ(g->Cockpit.lblNAV, NoTarget);
    EXPECT_EQ(g->NavScreen.lblNAV, NoTarget);
}

TEST(TargetInfo, ShowTargetPictureIgnoresObjectTargets)
{
    // For a pod, an enemy or no target, ShowTargetPicture changes neither label nor picture on
    // either panel.
    for (std::int32_t t : {PodTargetBase, EnemyTargetBase + 3, TargetNone}) {
        auto g = MakeTargetGame(t, true);
        g->Cockpit.lblNAV = "before";
        ShowTargetPicture(*g);
        EXPECT_EQ(g->Cockpit.lblNAV, "before");
        EXPECT_TRUE(g->Cockpit.imgTarget.empty());
        EXPECT_EQ(g->NavScreen.lblNAV, NavDesign);
    }
}

TEST(TargetInfo, DiscoveringTheTargetPlanetShowsItsTrueName)
{
    auto g = MakeTargetGame(9);
    g->Planets[9].Name = QStringLiteral("Unknown #009");
    UpdateTargetInfo(*g);
    ASSERT_EQ(g->Cockpit.lblNAV, "Unknown #009");
    // RevealPlanet updates the label and picture itself, with no further UpdateTargetInfo call.
    RevealPlanet(*g, 9);
    EXPECT_EQ(g->Cockpit.lblNAV, g->Planets[9].RealName);
    EXPECT_EQ(g->Cockpit.imgTarget, (PictureRef{"imlSt1", 10}));
}
