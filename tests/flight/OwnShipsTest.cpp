/*
 * Checks how the fleet code hands control from one ship to another, packs the ship table and asks
 * for a ship's name. The SwitchToShip tests run on a world from MakeFlightGame plus PlaceWorld.
 * The whole world shifts by one offset so that the new ship's sprite centre lands where the flown
 * one's was, while inactive planets, empty markers, pods, shots and destinations stay put, and the
 * cockpit is refilled. CompactFleet is driven by letter patterns built with FleetOf and read back
 * with PatternOf. AskShipName is watched through a RecordingUi whose onOpenScreen hook copies or
 * edits the name screen while it is open, because the screen is reset once the call returns.
 */
#include "flight/OwnShips.h"
#include "flight/ShipSystemsFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kestrov {
namespace {

using test::AddShip;
using test::MakeFlightGame;

// A world with things to move: enemy 5 with its shot, planet 3 (active) and
// planet 4 (not), marker 1 (in use) and marker 2 (empty), pod 0, shot 0.
void PlaceWorld(Game& g)
{
    // Every field gets a distinct value so a shifted one can be told from an untouched one; DestY
    // checks that destination points are never moved.
    Enemy& e = g.Enemies[5];
    e.PosY = 10;
    e.PosX = 20;
    e.ShotY = 30;
    e.ShotX = 40;
    e.DestY = 50;
    // Planet 3 is active and must shift; planet 4, with Active 0, must keep its 7.
    g.Planets[3].Active = 1;
    g.Planets[3].PosY = 1000;
    g.Planets[3].PosX = 2000;
    g.Planets[4].Active = 0;
    g.Planets[4].PosY = 7;
    g.Planets[4].PosX = 7;
    // A nonzero Frame marks marker 1 as in use; marker 2, with Frame 0, is expected to keep PosY
    // 5.
    g.SystemMarkers[1].Frame = 3;
    g.SystemMarkers[1].PosY = -50;
    g.SystemMarkers[1].PosX = -60;
    g.SystemMarkers[2].Frame = 0;
    g.SystemMarkers[2].PosY = 5;
    g.PodY[0] = 123;
    g.Shots[0].PosY = 321;
}

// ---- SwitchToShip -----------------------------------------------------------------

struct SwitchCase {
    int model;  // of the ship switched to
    int d;      // half sprite of the old minus half sprite of the new
    // The PosX and PosY the new ship is expected to end at, the same on both axes.
    double centre;
};

class SwitchOffsets : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchOffsets, CarryTheNewShipsCentreOntoTheViewCentre)
{
    const SwitchCase& c = GetParam();
    auto g = MakeFlightGame();
    PlaceWorld(*g);
    const double old = g->flown().PosX; // 384: a 32-pixel ship at the view centre
    AddShip(*g, 1, c.model, 500, 700);
    // Set on ship 0, which is still flown here, so the check that destinations are left alone
    // covers the old ship too.
    g->flown().DestY = 77;
    // The expected world shift is the old centre minus the new ship's position plus the sprite
    // correction; for the Carrier, dX = 384 - 500 - 33 = -149, which carries the new ship from 500
    // to 351.
    const double dX = old - 500 + c.d;
    const double dY = old - 700 + c.d;

    SwitchToShip(*g, 1);

    EXPECT_EQ(g->CurShip, 1);
    EXPECT_EQ(g->Ships[1].PosX, c.centre);
    EXPECT_EQ(g->Ships[1].PosY, c.centre);
    // The ship left behind moves with the rest of the world by the same offset.
    EXPECT_EQ(g->Ships[0].PosX, old + dX);
    EXPECT_EQ(g->Ships[0].PosY, old + dY);
    EXPECT_EQ(g->Enemies[5].PosY, 10 + dY);
    EXPECT_EQ(g->Enemies[5].PosX, 20 + dX);
    EXPECT_EQ(g->Enemies[5].ShotY, 30 + dY);
    EXPECT_EQ(g->Enemies[5].ShotX, 40 + dX);
    EXPECT_EQ(g->Planets[3].PosY, 1000 + dY);
    EXPECT_EQ(g->Planets[3].PosX, 2000 + dX);
    EXPECT_EQ(g->SystemMarkers[1].PosY, -50 + dY);
    EXPECT_EQ(g->SystemMarkers[1].PosX, -60 + dX);
    // Left alone: inactive planets, empty markers, pods, shots and every
    // destination point.
    EXPECT_EQ(g->Planets[4].PosY, 7);
    EXPECT_EQ(g->SystemMarkers[2].PosY, 5);
    EXPECT_EQ(g->PodY[0], 123);
    EXPECT_EQ(g->Shots[0].PosY, 321);
    EXPECT_EQ(g->Enemies[5].DestY, 50);
    EXPECT_EQ(g->Ships[0].DestY, 77);
    // The sprite centres meet: the new one sits where the old one's was.
    EXPECT_EQ(c.centre + g->ShipModels[c.model].SpriteSize / 2, old + 16);
}

// A ship of the same 32-pixel size needs no correction and lands at 384; the Carrier lands at 351,
// since 351 + 49 = 400 = 384 + 16.
INSTANTIATE_TEST_SUITE_P(Sprites, SwitchOffsets,
                         testing::Values(SwitchCase{0, 0, 384},      // 32 to 32 pixels
                                         SwitchCase{4, 16 - 49, 351} // 32 pixels to the 98-pixel Carrier
                                         ));

// Switching to the ship already flown only moves that ship back to the centre; ship 1 and the
// enemy keep their places, and the name label is rewritten.
TEST(SwitchToShip, TheSameShipIsOnlyCentredAndShown)
{
    auto g = MakeFlightGame();
    PlaceWorld(*g);
    AddShip(*g, 1, 0, 500, 700);
    // Six pixels off the 384 centre, so the recentring is visible.
    g->flown().PosX = g->flown().PosY = 390;
    g->Cockpit.lblShipName = QStringLiteral("stale");
    SwitchToShip(*g, 0);
    EXPECT_EQ(g->flown().PosX, 384);
    EXPECT_EQ(g->flown().PosY, 384);
    EXPECT_EQ(g->Ships[1].PosX, 500);
    EXPECT_EQ(g->Enemies[5].PosY, 10);
    EXPECT_EQ(g->Cockpit.lblShipName, QStringLiteral("Rocinante"));
}

// The cockpit takes the model's large picture (model 2 gives index 3 of imlLargeShips), the ship's
// name, its engine name and the pilot's portrait; the pilot picture and the orders and action
// labels show only while the ship has a pilot.
TEST(SwitchToShip, ShowsTheShipAndItsPilotOnTheCockpit)
{
    auto g = MakeFlightGame();
    Ship& b = AddShip(*g, 1, 2);
    b.Name = QStringLiteral("Hauler");
    // redim(0) leaves a table of one pilot, index 0.
    g->Pilots.redim(0);
    g->Pilots[0].Portrait = 7;
    b.Pilot = 0;

    SwitchToShip(*g, 1);
    EXPECT_EQ(g->Cockpit.cmdShip, (PictureRef{QStringLiteral("imlLargeShips"), 3}));
    EXPECT_EQ(g->Cockpit.lblShipName, QStringLiteral("Hauler"));
    EXPECT_EQ(g->Cockpit.lblShipType, b.EngineName);
    EXPECT_EQ(g->Cockpit.imgPilot, (PictureRef{QStringLiteral("imlCombined"), 7}));
    EXPECT_TRUE(g->Cockpit.imgPilotVisible);
    EXPECT_TRUE(g->Cockpit.lblORDERSVisible);
    EXPECT_TRUE(g->Cockpit.lblActionVisible);

    SwitchToShip(*g, 0); // no pilot
    EXPECT_FALSE(g->Cockpit.imgPilotVisible);
    EXPECT_FALSE(g->Cockpit.lblORDERSVisible);
    EXPECT_FALSE(g->Cockpit.lblActionVisible);
}

// Every particle is reset, star states to 1 and exhaust lives to 0, whatever they held before.
TEST(SwitchToShip, ScattersTheStarsAndCutsTheExhaust)
{
    auto g = MakeFlightGame();
    AddShip(*g, 1, 0);
    for (int i = 0; i < ParticleCount; ++i) {
        g->StarState[i] = 100;
        g->ExhaustLife[i] = 150;
    }
    SwitchToShip(*g, 1);
    for (int i = 0; i < ParticleCount; ++i) {
        EXPECT_EQ(g->StarState[i], 1);
        EXPECT_EQ(g->ExhaustLife[i], 0);
    }
}

// ---- CompactFleet ---------------------------------------------------------------

// A fleet from a pattern: '.' a free slot, a letter a ship of that name.
std::unique_ptr<Game> FleetOf(const char* pattern)
{
    auto g = MakeFlightGame();
    const int n = static_cast<int>(std::strlen(pattern));
    // redim(n - 1) gives exactly one slot per pattern character; skipped slots stay default, and
    // PatternOf reads their zero Heading as free.
    g->Ships.redim(n - 1);
    for (int i = 0; i < n; ++i) {
        if (pattern[i] == '.')
            continue;
        // Models cycle through 0 to 2 and positions differ per slot, so a moved ship stays
        // distinguishable from its neighbours.
        Ship& s = AddShip(*g, i, i % 3, 100.0 + i, 200.0 + i);
        s.Name = QString(QLatin1Char(pattern[i]));
    }
    // CurShip is the slot of 'A', so every pattern needs an 'A'.
    g->CurShip = static_cast<std::int16_t>(std::strchr(pattern, 'A') - pattern);
    return g;
}

QString PatternOf(const Game& g)
{
    QString out;
    for (const Ship& s : g.Ships)
        out += s.Heading == 0 ? QStringLiteral(".") : s.Name;
    return out;
}

TEST(CompactFleet, ClosesOneGap)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // Each call moves at most one ship, the last one, into a free slot below it: "A..B" gives
    // "A.B." and ".A.B" gives "BA..", while "AB." and "A" have no gap under their last ship and
    // stay as they are.
    for (const Case& c : {Case{"A..B", "A.B."}, Case{"AB.", "AB."}, Case{"A", "A"}, Case{"A.BC", "ACB."},
                          Case{".A.B", "BA.."}, Case{"A.B.C", "ACB.."}}) {
        auto g = FleetOf(c.before);
        CompactFleet(*g);
        EXPECT_EQ(PatternOf(*g), QString::fromLatin1(c.after)) << c.before;
    }
}

TEST(CompactFleet, TheMovedShipKeepsEverythingOfItsOwn)
{
    auto g = FleetOf("A..B");
    Ship& b = g->Ships[3];
    b.Cargo[0].Item = 4;
    b.Cargo[0].PaidPrice = Currency(12);
    b.Route.Count = 1;
    b.Route.Waypoints.redim(0);
    b.Route.Waypoints[0] = Waypoint{5, ActionSell, 3, 4};
    b.Route.Running = True16;
    b.VelY = 2.5;
    // A full copy taken before the move, so the test compares every field, cargo, route and
    // velocity included.
    const Ship moved = b;
    Ship& old = g->Ships[2];
    // Junk in the target slot, which the move must overwrite completely.
    old.Name = QStringLiteral("sold");
    old.Cargo.redim(99);

    CompactFleet(*g);
    EXPECT_EQ(g->Ships[2], moved);
    // The vacated slot is marked free by Heading 0.
    EXPECT_EQ(g->Ships[3].Heading, 0);
    EXPECT_EQ(g->ShipsUB(), 3); // the table does not shrink
}

// Both sides of the pilot link follow the move: the ship's Pilot and the pilot's Ship.
TEST(CompactFleet, ThePilotFollowsItsShip)
{
    auto g = FleetOf("A..B");
    g->Pilots.redim(1);
    g->Pilots[1].Active = True16;
    g->Pilots[1].Ship = 3;
    g->Ships[3].Pilot = 1;
    CompactFleet(*g);
    EXPECT_EQ(g->Ships[2].Pilot, 1);
    EXPECT_EQ(g->Pilots[1].Ship, 2);
    EXPECT_EQ(g->Ships[3].Pilot, -1); // the freed slot keeps no pilot
}

// In "B.A" the flown ship A moves from slot 2 to slot 1; CurShip follows it and the cockpit is
// refreshed with its name.
TEST(CompactFleet, AMovedFlownShipStaysFlownWhereItWas)
{
    auto g = FleetOf("B.A");
    Ship& a = g->Ships[2];
    // Already at the 384 view centre, so recentring on it yields no shift.
    a.PosX = a.PosY = 384;
    g->Enemies[0].PosY = 11;
    CompactFleet(*g);
    EXPECT_EQ(g->CurShip, 1);
    EXPECT_EQ(g->Ships[1].Name, QStringLiteral("A"));
    EXPECT_EQ(g->Ships[1].PosX, 384);
    EXPECT_EQ(g->Enemies[0].PosY, 11); // the shift is zero
    EXPECT_EQ(g->Cockpit.lblShipName, QStringLiteral("A"));
}

// ---- AskShipName ----------------------------------------------------------------

TEST(AskShipName, RenamingProposesTheCurrentName)
{
    auto g = MakeFlightGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    GetNameState shown;
    // Copies the name screen while it is open, since the call unloads it afterwards.
    ui.onOpenScreen = [&](ScreenId) { shown = g->GetName; };
    // false means renaming: the prompt names the model, the text field starts with the current
    // name, and model 0 shows picture ship1.
    EXPECT_EQ(AskShipName(*g, 0, false), QStringLiteral("Rocinante"));
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::GetName});
    EXPECT_EQ(shown.lblPrompt, QStringLiteral("Enter a name for this Econo Trader 1100"));
    EXPECT_EQ(shown.txtName, QStringLiteral("Rocinante"));
    EXPECT_EQ(shown.imgShip, (PictureRef{QStringLiteral("ship1"), 1}));
    // Unloaded afterwards: the design values again.
    EXPECT_EQ(g->GetName.txtName, QStringLiteral("Ship 1"));
}

// With true the prompt speaks of a new ship, and an empty name is offered as "Ship " plus the slot
// plus one, so slot 2 gives "Ship 3"; model 4 shows ship5.
TEST(AskShipName, ANewShipWithoutANameGetsItsSlotNumber)
{
    auto g = MakeFlightGame();
    Ship& s = AddShip(*g, 2, 4);
    s.Name.clear();
    test::RecordingUi ui;
    g->setUi(&ui);
    GetNameState shown;
    ui.onOpenScreen = [&](ScreenId) { shown = g->GetName; };
    EXPECT_EQ(AskShipName(*g, 2, true), QStringLiteral("Ship 3"));
    EXPECT_EQ(shown.lblPrompt, QStringLiteral("Enter a name for your new Carrier"));
    EXPECT_EQ(shown.imgShip, (PictureRef{QStringLiteral("ship5"), 1}));
}

TEST(AskShipName, ReturnsWhatWasTypedUpTo126Characters)
{
    // Empty input and leading or trailing spaces come back unchanged.
    for (const QString& typed : {QString(), QStringLiteral(" spaced "), QString(126, QLatin1Char('x'))}) {
        auto g = MakeFlightGame();
        test::RecordingUi ui;
        g->setUi(&ui);
        ui.onOpenScreen = [&](ScreenId) { g->GetName.txtName = typed; };
        EXPECT_EQ(AskShipName(*g, 0, false), typed);
    }
    auto g = MakeFlightGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    // 200 typed characters are cut to the first 126.
    ui.onOpenScreen = [&](ScreenId) { g->GetName.txtName = QString(200, QLatin1Char('y')); };
    EXPECT_EQ(AskShipName(*g, 0, false), QString(126, QLatin1Char('y')));
}

} // namespace
} // namespace kestrov
