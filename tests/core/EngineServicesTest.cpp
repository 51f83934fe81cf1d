#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/WorldBounds.h"
#include "resources/Pictures.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrov;

TEST(Distance, StraightLineInEitherOrder)
{
    EXPECT_EQ(Distance(7, -3, 7, -3), 0);
    EXPECT_EQ(Distance(0, 0, 3, 4), 5);
    EXPECT_EQ(Distance(3, 4, 0, 0), 5);
    EXPECT_EQ(Distance(-1, 2, 5, 10), Distance(2, -1, 10, 5));
}

// Points whose squared offsets pass the doubles' end still have their length;
// two farther apart than the doubles reach are an infinite length, never a
// NaN.
TEST(Distance, FarPointsKeepTheirLength)
{
    constexpr double Max = std::numeric_limits<double>::max();
    EXPECT_EQ(Distance(-1e200, 0, 1e200, 0), 2e200);
    EXPECT_DOUBLE_EQ(Distance(0, 0, 3e200, 4e200), 5e200);
    EXPECT_DOUBLE_EQ(Distance(Max / 2, 0, 0, 0), Max / 2);
    EXPECT_EQ(Distance(-Max, -Max, Max, Max), std::numeric_limits<double>::infinity());
}

namespace {

std::unique_ptr<Game> SmallWorld()
{
    auto g = test::MakeGame();
    g->Ships.redim(2);
    g->CurShip = 1;
    for (std::int32_t i = 0; i <= 2; ++i) {
        g->Ships[i].PosX = 10 * i;
        g->Ships[i].PosY = 10 * i + 1;
    }
    g->Ships[2].Heading = 0; // a free slot moves too
    g->Ships[0].Heading = 1;
    g->Ships[1].Heading = 1;
    return g;
}

} // namespace

TEST(ShiftWorld, MovesTheWorldButNotTheShipPodsOrShots)
{
    auto g = SmallWorld();
    g->Planets[0].Active = 1;
    g->Planets[0].PosY = 50;
    g->Planets[0].PosX = 60;
    g->Planets[1].Active = 0;
    g->Planets[1].PosY = 5;
    g->SystemMarkers[0].Frame = 1;
    g->SystemMarkers[1].Frame = 0;
    g->SystemMarkers[6].Frame = 1; // beyond the five markers in use
    g->Enemies[90].PosY = 7;
    g->PodY[3] = 33;
    g->PodX[3] = 44;
    g->Shots[4].PosY = 12;
    g->Enemies[5].ShotY = 9;

    ShiftWorld(*g, 100, -200, WorldShift::Jump);

    EXPECT_EQ(g->Ships[1].PosY, 11); // the flown ship stays at the centre
    EXPECT_EQ(g->Ships[1].PosX, 10);
    EXPECT_EQ(g->Ships[0].PosY, 101);
    EXPECT_EQ(g->Ships[0].PosX, -200);
    EXPECT_EQ(g->Ships[2].PosY, 121);
    EXPECT_EQ(g->Ships[2].PosX, -180);
    EXPECT_EQ(g->Enemies[90].PosY, 107);
    EXPECT_EQ(g->Enemies[0].PosX, 1 - 200); // free enemy slots too
    EXPECT_EQ(g->Planets[0].PosY, 150);
    EXPECT_EQ(g->Planets[0].PosX, -140);
    EXPECT_EQ(g->Planets[1].PosY, 5);    // inactive planet
    EXPECT_EQ(g->SystemMarkers[0].PosY, 100);
    EXPECT_EQ(g->SystemMarkers[1].PosY, 0);
    EXPECT_EQ(g->SystemMarkers[6].PosY, 0);
    EXPECT_EQ(g->PodY[3], 33);
    EXPECT_EQ(g->PodX[3], 44);
    EXPECT_EQ(g->Shots[4].PosY, 12);
    EXPECT_EQ(g->Enemies[5].ShotY, 9);   // enemy shots keep their place
}

TEST(ShiftWorld, AChangeOfShipMovesEveryShipAndTheEnemyShotsButNotTheStars)
{
    auto g = SmallWorld();
    g->Planets[0].Active = 1;
    g->Planets[0].PosY = 50;
    g->Enemies[5].ShotY = 9;
    g->Enemies[5].ShotX = 8;
    g->PodY[3] = 33;
    g->Shots[4].PosY = 12;
    g->StarY[0] = 77;

    ShiftWorld(*g, 100, -200, WorldShift::ShipChange);

    EXPECT_EQ(g->Ships[1].PosY, 111); // the ship just left moves too
    EXPECT_EQ(g->Ships[1].PosX, -190);
    EXPECT_EQ(g->Ships[0].PosY, 101);
    EXPECT_EQ(g->Enemies[5].ShotY, 109);
    EXPECT_EQ(g->Enemies[5].ShotX, -192);
    EXPECT_EQ(g->Planets[0].PosY, 150);
    EXPECT_EQ(g->PodY[3], 33);
    EXPECT_EQ(g->Shots[4].PosY, 12);
    EXPECT_EQ(g->StarY[0], 77);
}

// The edge of the world: the planets and gates move together as far as the
// places' bound lets all of them, so they keep their places among
// themselves wherever the world is moved; what moves on its own stops at
// the bound by itself.
TEST(ShiftWorld, ThePlanetsAndGatesKeepTheirGeometryAtTheEdgeOfTheWorld)
{
    struct Case {
        const char* name;
        double near; // where the planets lie
        double move; // the shift, or the flown ship's velocity
        bool drift;  // by the tick's drift (else a change of ship)
    };
    const Case cases[] = {
        {"taking the helm of a ship twice the bound away", -PlaceLimit + 5000, 2 * PlaceLimit, false},
        {"the other way", PlaceLimit - 5000, -2 * PlaceLimit, false},
        {"flying out past the edge", PlaceLimit - 5000, VelocityLimit, true},
        {"flying out past the other edge", -PlaceLimit + 5000, -VelocityLimit, true},
        {"well inside", 1e6, 1e5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = SmallWorld();
        for (std::int32_t i = 0; i < PlanetCount; ++i) {
            g->Planets[i].Active = 1;
            g->Planets[i].PosY = c.near - 37.0 * i;
            g->Planets[i].PosX = c.near + 61.0 * (i % 7);
        }
        g->SystemMarkers[2].Frame = 1;
        g->SystemMarkers[2].PosY = c.near - 11;
        g->SystemMarkers[2].PosX = c.near + 13;
        g->Enemies[4].PosY = g->Enemies[4].PosX = c.near;
        const auto before = g->Planets;
        const double gateY = g->SystemMarkers[2].PosY - g->Planets[0].PosY;

        if (c.drift) {
            g->flown().VelY = g->flown().VelX = c.move;
            KeepTheWorldInside(*g);
            for (Planet& p : g->Planets) {
                p.PosY += g->flown().VelY;
                p.PosX += g->flown().VelX;
            }
            // A velocity that stays inside is kept as it was.
            EXPECT_EQ(g->flown().VelY == c.move, std::fabs(c.near) + std::fabs(c.move) < PlaceLimit);
        } else {
            ShiftWorld(*g, c.move, c.move, WorldShift::ShipChange);
            // What moves on its own stops at the bound by itself.
            for (const double v : {g->Enemies[4].PosY, g->Enemies[4].PosX, g->Ships[0].PosY, g->Ships[0].PosX})
                EXPECT_TRUE(IsWithin(Bound::Place, v)) << v;
        }
        const double dy = g->Planets[0].PosY - before[0].PosY;
        const double dx = g->Planets[0].PosX - before[0].PosX;
        for (std::int32_t i = 0; i < PlanetCount; ++i) {
            EXPECT_TRUE(IsWithin(Bound::Place, g->Planets[i].PosY)) << i;
            EXPECT_TRUE(IsWithin(Bound::Place, g->Planets[i].PosX)) << i;
            EXPECT_NEAR(g->Planets[i].PosY - before[i].PosY, dy, 0.25) << i;
            EXPECT_NEAR(g->Planets[i].PosX - before[i].PosX, dx, 0.25) << i;
        }
        if (!c.drift) {
            EXPECT_NEAR(g->SystemMarkers[2].PosY - g->Planets[0].PosY, gateY, 0.25);
        }
    }
}

TEST(UpdateNavVector, PlanetOffsetFromHomePlusFixedOffsets)
{
    auto g = SmallWorld();
    Ship& ship = g->flown();
    ship.PosX = ship.PosY = 384;
    g->Planets[0].PosY = 1000;
    g->Planets[0].PosX = -500;
    g->Planets[7].PosY = 1300;
    g->Planets[7].PosX = -100;

    ship.Target = 0;
    UpdateNavVector(*g);
    EXPECT_EQ(ship.DestY, 100 + 185 - 384);
    EXPECT_EQ(ship.DestX, 100 + 175 - 384);

    ship.Target = 7;
    UpdateNavVector(*g);
    EXPECT_EQ(ship.DestY, 300 + 100 + 185 - 384);
    EXPECT_EQ(ship.DestX, 400 + 100 + 175 - 384);
}

TEST(ClearTarget, ClearsTheTargetDisplays)
{
    auto g = SmallWorld();
    Ship& ship = g->flown();
    ship.Target = 805;
    ship.DestY = 12;
    ship.DestX = 34;
    g->Cockpit.lblNAV = "   12.00   34.00";
    g->Cockpit.lblRange = "range: 1,234";
    g->Cockpit.imgTarget = {"ship1", 3};
    g->Cockpit.picTargetViewer = QImage(40, 20, QImage::Format_RGB32);
    g->Cockpit.picTargetViewer.fill(Qt::red);
    g->NavScreen.lblNAV = "s5[INTERCEPT]";

    ClearTarget(*g);
    EXPECT_EQ(ship.Target, TargetNone);
    EXPECT_EQ(ship.DestY, 12); // the point stays
    EXPECT_EQ(ship.DestX, 34);
    EXPECT_EQ(g->Cockpit.lblRange, "--");
    EXPECT_TRUE(g->Cockpit.imgTarget.empty());
    EXPECT_EQ(g->Cockpit.picTargetViewer, Pictures().picture("picTargetViewer", 1).convertToFormat(QImage::Format_RGB32));
    // With the navigation screen closed the destination labels keep their text.
    EXPECT_EQ(g->Cockpit.lblNAV, "   12.00   34.00");
    EXPECT_EQ(g->NavScreen.lblNAV, "s5[INTERCEPT]");

    g->NavScreenOpen = True16;
    g->NavScreen.imgTarget = {"ship1", 3};
    ClearTarget(*g);
    EXPECT_EQ(g->Cockpit.lblNAV, "[no target]");
    EXPECT_EQ(g->NavScreen.lblNAV, "[no target]");
    EXPECT_TRUE(g->NavScreen.imgTarget.empty());
}

struct CashCase {
    double cash;
    const char* text;
};

class CashDisplay : public testing::TestWithParam<CashCase> {};

TEST_P(CashDisplay, OnTheCockpitAndTheTradeCenter)
{
    auto g = test::MakeGame();
    g->Cash = Currency::fromDouble(GetParam().cash);
    UpdateCashDisplay(*g);
    EXPECT_EQ(g->Cockpit.lblCash, GetParam().text);
    EXPECT_EQ(g->TradeCenter.lblCash, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CashDisplay, testing::Values(
    CashCase{4000, "$4,000.00"},
    CashCase{0, "$.00"},
    CashCase{0.5, "$.50"},
    CashCase{1234567.25, "$1,234,567.25"},
    CashCase{-18, "-$18.00"}));
