/*
 * Checks the core world model: the heading and thrust step tables for headings 1 to 48 and their
 * wrapping helpers, the table sizes and start values of a fresh game from test::MakeGame, the
 * free-slot values of default records, and the bounds, copy and resize rules of Table. Each test
 * builds its own game or records, so no state passes from one test to the next. Any out-of-range
 * table index is expected to throw TableIndexError rather than read past the end.
 */
#include "core/Game.h"
#include "core/Headings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace kestrov;

// Spot rows pin exact steps; headings 3 and 4 are where the thrust step differs, e.g. heading 4
// moves dx 2 but thrusts dx 2.5.
TEST(Headings, OrdinaryAndThrustTablesDifferOnlyInRowsThreeAndFour)
{
    struct Row { int h; double dy, dx, tdy, tdx; };
    const Row rows[] = {
        {1, 10, 0, 10, 0},
        {3, 10, 2, 9, 2},
        {4, 9, 2, 9, 2.5},
        {35, -3, -13, -3, -13},
        {36, -2, -14, -2, -14},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(HeadingStepOf(r.h).dy, r.dy) << r.h;
        EXPECT_EQ(HeadingStepOf(r.h).dx, r.dx) << r.h;
        EXPECT_EQ(ThrustStepOf(r.h).dy, r.tdy) << r.h;
        EXPECT_EQ(ThrustStepOf(r.h).dx, r.tdx) << r.h;
    }
    // Every heading from 1 to 48 other than 3 and 4 must give identical ordinary and thrust steps.
    for (int h = 1; h <= 48; ++h)
        if (h != 3 && h != 4) {
            EXPECT_EQ(HeadingStepOf(h).dy, ThrustStepOf(h).dy);
            EXPECT_EQ(HeadingStepOf(h).dx, ThrustStepOf(h).dx);
        }
    // Both tables accept only 1 to 48, so 0 and 49 throw instead of wrapping; wrapping is
    // WrapHeading's job, which maps 49 to 1, 0 to 48 and -1 to 47.
    EXPECT_THROW(HeadingStepOf(0), TableIndexError);
    EXPECT_THROW(ThrustStepOf(49), TableIndexError);
    EXPECT_EQ(WrapHeading(49), 1);
    EXPECT_EQ(WrapHeading(0), 48);
    EXPECT_EQ(WrapHeading(-1), 47);
}

TEST(Headings, ATurnedHeadingComesBackAtTheOtherEnd)
{
    struct Row { int heading, wrapped; };
    // Unlike WrapHeading, any value below 1 comes back as 48 and any above 48 as 1: -1 gives 48
    // here, where WrapHeading gave 47.
    const Row rows[] = {{0, 48}, {-1, 48}, {49, 1}, {50, 1}, {1, 1}, {48, 48}, {24, 24}};
    for (const Row& r : rows)
        EXPECT_EQ(WrapTurnedHeading(r.heading), r.wrapped) << r.heading;
}

TEST(WorldModel, FreshContextHasTheFixedTableSizesAndProgramStartValues)
{
    auto g = test::MakeGame();
    // Sizes are slot counts: a table of 41 planets takes indices 0 to 40, as the bounds test below
    // shows.
    EXPECT_EQ(g->Planets.size(), 41);
    EXPECT_EQ(g->Commodities.size(), 15);
    EXPECT_EQ(g->ShipModels.size(), 6);
    EXPECT_EQ(g->Weapons.size(), 7);
    EXPECT_EQ(g->Enemies.size(), 91);
    EXPECT_EQ(g->Shots.size(), 31);
    EXPECT_EQ(g->SystemMarkers.size(), 11);
    EXPECT_EQ(g->PodY.size(), 91);
    EXPECT_EQ(g->PodActive.size(), 91);
    EXPECT_EQ(g->Candidates.size(), 11);
    EXPECT_EQ(g->Presets.size(), 5);
    EXPECT_EQ(g->SoundSlots.size(), 8);
    EXPECT_EQ(g->MessageQueue.size(), 11);
    EXPECT_EQ(g->StarY.size(), 50);
    EXPECT_EQ(g->Commodities[0].Price.size(), 46);

    // Start values set before any game is set up.
    EXPECT_EQ(g->DrawSolid, True16);
    EXPECT_EQ(g->ViewMargin, 100);
    EXPECT_EQ(g->LidarRange, 140);
    EXPECT_EQ(g->LidarPower, 1);
    EXPECT_EQ(g->LidarHover, 999);
    EXPECT_EQ(g->NavHover, 999);
    EXPECT_EQ(g->NavZoom, 200);
    EXPECT_EQ(g->GaugesEnabled, 1);
    EXPECT_EQ(g->PayrollDay, 1);
    EXPECT_EQ(g->TickPhase, 0);
    EXPECT_EQ(g->DayCountdown, 0);
    EXPECT_EQ(g->Cash, Currency(0));
    // The view buffers differ in width: viewBuffer() is 800 pixels, ViewBuffer[1] is 600.
    EXPECT_EQ(g->viewBuffer().width(), 800);
    EXPECT_EQ(g->ViewBuffer[1].width(), 600);
    EXPECT_EQ(g->LidarBuffer.width(), 100);
}

TEST(WorldModel, EmptyRecordsHoldTheirFreeSlotValues)
{
    // A default Ship is a free slot: not in use, pilot -1, no target, and an empty, stopped route
    // whose Current is -1.
    const Ship ship;
    EXPECT_FALSE(ship.inUse());
    EXPECT_EQ(ship.Pilot, -1);
    EXPECT_EQ(ship.Target, TargetNone);
    EXPECT_EQ(ship.Route.Count, 0);
    EXPECT_EQ(ship.Route.Current, -1);
    EXPECT_EQ(ship.Route.Running, False16);
    EXPECT_EQ(CargoSlot{}.Item, CargoEmpty);

    // Enemy free-slot values are checked field by field; Heading starts at 0 while WantedHeading
    // starts at 1.
    const Enemy e;
    EXPECT_EQ(e.PosY, -100);
    EXPECT_EQ(e.PosX, 1);
    EXPECT_EQ(e.ShotY, -100);
    EXPECT_EQ(e.Heading, 0);
    EXPECT_EQ(e.WantedHeading, 1);
    EXPECT_EQ(e.DestPlanet, EnemyIdle);
    EXPECT_EQ(e.Friction, 1);
    EXPECT_EQ(e.SpawnRoll, 1);

    const Shot s;
    EXPECT_EQ(s.Active, False16);
    EXPECT_EQ(s.Age, 1);
}

TEST(WorldModel, BadTableIndexStopsLoudly)
{
    auto g = test::MakeGame();
    // Both ends of the planet range fail: 41 is one past the last index, -1 one before the first.
    EXPECT_THROW(g->Planets[41], TableIndexError);
    EXPECT_THROW(g->Planets[-1], TableIndexError);
    EXPECT_THROW(g->Commodities[3].Price[46], TableIndexError);
    // Ships starts empty, so even index 0 throws; redim(1) then gives slots 0 and 1, and ShipsUB()
    // reports the upper bound 1.
    EXPECT_THROW(g->Ships[0], TableIndexError); // no fleet before a game start
    g->Ships.redim(1);
    EXPECT_NO_THROW(g->Ships[1]);
    EXPECT_THROW(g->Ships[2], TableIndexError);
    EXPECT_EQ(g->ShipsUB(), 1);

    Ship ship;
    // redim(4) makes indices 0 to 4, each holding the empty cargo value.
    ship.Cargo.redim(4);
    EXPECT_THROW(ship.Cargo[5], TableIndexError);
    EXPECT_EQ(ship.Cargo[4].Item, CargoEmpty);
}

TEST(WorldModel, CopyingARecordCopiesItsTables)
{
    Ship a;
    a.Cargo.redim(2);
    a.Route.Waypoints.redim(0);
    // Copying a Ship copies its Cargo and Waypoints tables by value: writes through b leave a
    // unchanged, and == compares contents, so the two now differ.
    Ship b = a;
    b.Cargo[0].Item = 4;
    b.Route.Waypoints[0].Planet = 7;
    EXPECT_EQ(a.Cargo[0].Item, CargoEmpty);
    EXPECT_EQ(a.Route.Waypoints[0].Planet, 0);
    EXPECT_FALSE(a == b);
}

TEST(WorldModel, TablesPreserveOrResetOnRedim)
{
    // Table(2) holds indices 0 to 2. redimPreserve keeps existing values while redim resets them
    // to zero; redim(-1) leaves the table empty with ub() -1, the lowest bound accepted, since -2
    // throws.
    Table<int> t(2);
    t[2] = 9;
    t.redimPreserve(4);
    EXPECT_EQ(t[2], 9);
    t.redim(4);
    EXPECT_EQ(t[2], 0);
    t.redim(-1);
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.ub(), -1);
    EXPECT_THROW(t.redim(-2), TableIndexError);
}
