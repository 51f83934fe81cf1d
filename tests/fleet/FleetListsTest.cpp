// The pilot roster and the fleet list: rows, in-place renames, firing,
// assigning and choosing the flown ship.
#include "fleet/FleetLists.h"
#include "fleet/Pilots.h"
#include "fleet/FleetFixture.h"
#include "flight/OwnShips.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// A fleet of three live ships (0 "Lark", 1 "Wren", 3 "Kite") and a free
// slot 2; pilots Ann (slot 0) flies Lark, Bo (slot 2) flies Kite, Cy (slot
// 3) waits; pilot slot 1 is free.
struct Fleet {
    std::unique_ptr<Game> g = test::MakeFleetGame();
    Fleet()
    {
        g->Ships.redim(0);
        g->Ships[0].Name = "Lark";
        g->Ships[0].Heading = 1;
        test::AddFleetShip(*g, "Wren");
        test::AddFleetShip(*g, "Gone");
        test::AddFleetShip(*g, "Kite", 40, 40);
        g->Ships[2].Heading = 0;
        g->Ships[3].Model = 2;
        g->Pilots.redim(4);
        Hire(0, "Ann", 0, 300.5);
        Hire(2, "Bo", 3, 1234.25);
        Hire(3, "Cy", -1, 250);
    }
    void Hire(std::int32_t slot, const char* nick, std::int32_t ship, double salary)
    {
        Pilot& p = g->Pilots[slot];
        p.Active = True16;
        p.NickName = nick;
        p.RealName = QString::fromLatin1(nick) + " Tobar";
        p.Portrait = slot + 1;
        p.Salary = Currency::fromDouble(salary);
        p.Ship = ship;
        if (ship != -1)
            g->Ships[ship].Pilot = slot;
    }
    Game& operator*() { return *g; }
};

} // namespace

TEST(PilotRoster, RowsListHiredPilotsWithTheirShips)
{
    Fleet f;
    LoadPilotRoster(*f);
    const QList<PilotRow>& rows = f.g->PilotRoster.Rows;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (PilotRow{"Ann", 1, 0, "Ann Tobar", "$300.50", "Lark"}));
    EXPECT_EQ(rows[1], (PilotRow{"Bo", 3, 2, "Bo Tobar", "$1,234.25", "Kite"}));
    EXPECT_EQ(rows[2], (PilotRow{"Cy", 4, 3, "Cy Tobar", "$250.00", ""}));
    EXPECT_EQ(f.g->PilotRoster.Selected, -1);
}

TEST(PilotRoster, ShipColumnNeverNamesAFreedSlot)
{
    Fleet f;
    // Bo's link names the freed slot 2 (a ship lost while flown).
    f.g->Pilots[2].Ship = 2;
    f.g->Ships[2].Pilot = 2;
    f.g->Ships[3].Pilot = -1;
    LoadPilotRoster(*f);
    EXPECT_EQ(f.g->PilotRoster.Rows[1].ShipName, "");

    // A link that names a live ship flown by another pilot is not believed
    // either; the ship that names the pilot is.
    Fleet h;
    h.g->Pilots[3].Ship = 0;
    h.g->Ships[1].Pilot = 3;
    LoadPilotRoster(*h);
    EXPECT_EQ(h.g->PilotRoster.Rows[2].ShipName, "Wren");
}

TEST(PilotRoster, OkAppliesTrimmedRenamesCancelDropsThem)
{
    Fleet f;
    LoadPilotRoster(*f);
    f.g->PilotRoster.Rows[0].Text = "  Annie  ";
    f.g->PilotRoster.Rows[1].Text = "   ";
    PilotRosterOk(*f);
    EXPECT_EQ(f.g->Pilots[0].NickName, "Annie");
    EXPECT_EQ(f.g->Pilots[2].NickName, ""); // renamed to blanks: no name
    EXPECT_EQ(f.g->Pilots[3].NickName, "Cy");
}

TEST(PilotRoster, EditedNamesKeepOnlyWhatASavedGameHoldsTrimmed)
{
    struct Case { QString typed; QString kept; };
    const Case cases[] = {
        {"  Ann  ", "Ann"},
        {"", ""},
        {"   ", ""},
        {"A\tn\nn", "Ann"},
        {QString::fromUtf8("Zoë 日本"), QString::fromUtf8("Zoë")},
        {QString(200, 'x'), QString(126, 'x')},
        {QStringLiteral(" ") + QString(125, 'y') + QStringLiteral(" z"), QString(125, 'y')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditedName(c.typed), c.kept) << c.typed.toStdString();
}

TEST(PilotRoster, FireRemovesOnlyTheSelectedRow)
{
    Fleet f;
    LoadPilotRoster(*f);
    EXPECT_FALSE(PilotRosterFire(*f)); // nothing selected: closes, nobody fired
    EXPECT_EQ(f.g->Pilots[0].Active, True16);
    EXPECT_EQ(f.g->PilotRoster.Rows.size(), 3);

    f.g->Ships[3].Route.Running = True16;
    f.g->PilotRoster.Rows[0].Text = "Annie"; // a rename waiting for OK
    f.g->PilotRoster.Selected = 1;
    EXPECT_TRUE(PilotRosterFire(*f));
    EXPECT_EQ(f.g->Pilots[2].Active, False16);
    EXPECT_EQ(f.g->Ships[3].Pilot, -1);
    EXPECT_EQ(f.g->Ships[3].Route.Running, False16);
    ASSERT_EQ(f.g->PilotRoster.Rows.size(), 2);
    EXPECT_EQ(f.g->PilotRoster.Rows[1].Tag, 3);
    PilotRosterOk(*f);
    EXPECT_EQ(f.g->Pilots[0].NickName, "Annie");
}

TEST(PilotRoster, AssignPutsThePilotOnTheFlownShip)
{
    // Cy (waiting) onto Lark, which Ann flies: Ann keeps her slot without a
    // ship, Lark's route keeps running.
    Fleet f;
    f.g->Ships[0].Route.Running = True16;
    LoadPilotRoster(*f);
    f.g->PilotRoster.Rows[2].Text = "Renamed";
    f.g->PilotRoster.Selected = 2;
    PilotRosterAssign(*f);
    EXPECT_EQ(f.g->Ships[0].Pilot, 3);
    EXPECT_EQ(f.g->Pilots[3].Ship, 0);
    EXPECT_EQ(f.g->Pilots[0].Ship, -1);
    EXPECT_EQ(f.g->Pilots[0].Active, True16);
    EXPECT_EQ(f.g->Ships[0].Route.Running, True16);
    EXPECT_EQ(f.g->Pilots[3].NickName, "Cy"); // renames are dropped
    EXPECT_EQ(f.g->Cockpit.imgPilot, (PictureRef{"imlCombined", 4}));
    EXPECT_TRUE(f.g->Cockpit.lblORDERSVisible);
    LoadPilotRoster(*f);
    EXPECT_EQ(f.g->PilotRoster.Rows[0].ShipName, "");

    // Bo, who flies Kite: Kite loses its pilot and stops its route.
    Fleet h;
    h.g->Ships[3].Route.Running = True16;
    LoadPilotRoster(*h);
    h.g->PilotRoster.Selected = 1;
    PilotRosterAssign(*h);
    EXPECT_EQ(h.g->Ships[3].Pilot, -1);
    EXPECT_EQ(h.g->Ships[3].Route.Running, False16);
    EXPECT_EQ(h.g->Ships[0].Pilot, 2);

    // Ann, who already flies Lark: she stays and Lark's route stops.
    Fleet k;
    k.g->Ships[0].Route.Running = True16;
    LoadPilotRoster(*k);
    k.g->PilotRoster.Selected = 0;
    PilotRosterAssign(*k);
    EXPECT_EQ(k.g->Ships[0].Pilot, 0);
    EXPECT_EQ(k.g->Pilots[0].Ship, 0);
    EXPECT_EQ(k.g->Ships[0].Route.Running, False16);

    // No row selected: nothing changes.
    Fleet n;
    LoadPilotRoster(*n);
    PilotRosterAssign(*n);
    EXPECT_EQ(n.g->Ships[0].Pilot, 0);
}

TEST(ShipList, RowsListLiveShipsInSlotOrder)
{
    Fleet f;
    LoadShipList(*f);
    const QList<ShipListRow>& rows = f.g->ShipList.Rows;
    ASSERT_EQ(rows.size(), 3);
    const QString model0 = f.g->ShipModels[0].Name;
    EXPECT_EQ(rows[0], (ShipListRow{"Lark", 1, 0, model0, "Ann"}));
    EXPECT_EQ(rows[1], (ShipListRow{"Wren", 1, 1, model0, ""}));
    EXPECT_EQ(rows[2], (ShipListRow{"Kite", 3, 3, f.g->ShipModels[2].Name, "Bo"}));
}

TEST(ShipList, OkRenamesThenFliesTheSelectedShip)
{
    Fleet f;
    LoadShipList(*f);
    f.g->ShipList.Rows[2].Text = "  Falcon ";
    f.g->ShipList.Rows[1].Text = " \t ";
    f.g->ShipList.Selected = 2;
    ShipListOk(*f);
    EXPECT_EQ(f.g->CurShip, 3);
    EXPECT_EQ(f.g->Ships[3].Name, "Falcon");
    EXPECT_EQ(f.g->Ships[1].Name, ""); // renamed to blanks: no name
    EXPECT_EQ(f.g->Cockpit.lblShipName, "Falcon");
    EXPECT_EQ(f.g->Cockpit.imgPilot, (PictureRef{"imlCombined", 3}));
}

TEST(ShipList, OkWithNoRowSelectedFliesSlotZeroWhenItHoldsAShip)
{
    // Kite is flown; no row is selected: the ship in slot 0 takes over.
    Fleet e;
    SwitchToShip(*e.g, 3);
    LoadShipList(*e);
    ShipListOk(*e);
    EXPECT_EQ(e.g->CurShip, 0);
    EXPECT_EQ(e.g->Cockpit.lblShipName, "Lark");

    // Slot 0 is free (its ship was lost while flown): Kite stays flown.
    Fleet f;
    SwitchToShip(*f.g, 3);
    f.g->Ships[0].Heading = 0;
    LoadShipList(*f);
    ASSERT_EQ(f.g->ShipList.Rows.size(), 2);
    ShipListOk(*f);
    EXPECT_EQ(f.g->CurShip, 3);

    // The flown row selected again re-centres on the same ship.
    Fleet h;
    h.g->Ships[0].PosX += 7;
    LoadShipList(*h);
    h.g->ShipList.Selected = 0;
    ShipListOk(*h);
    EXPECT_EQ(h.g->CurShip, 0);
    EXPECT_EQ(h.g->Ships[0].PosX, h.g->Ships[0].PosY);
}
