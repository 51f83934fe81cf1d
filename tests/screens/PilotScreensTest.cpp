// The hiring agency, the pilot roster and the fleet list as windows: what
// they show, what their buttons do, and that losing the focus closes none.
#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "fleet/Pilots.h"
#include "fleet/screens/FleetLook.h"
#include "fleet/screens/frmHirePilots.h"
#include "fleet/screens/frmListPilots.h"
#include "fleet/screens/frmListShips.h"
#include "fleet/screens/frmWayP.h"
#include "fleet/screens/frmWayPadd.h"
#include "planets/TradingFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// Builds on the trade fixture with two ships and two active pilots, Ann and Bo, each paid $300.
// Ship 1 is a copy of ship 0 renamed Wren. Only Ann flies: she sits on ship 0 with the link set on
// both sides, and Bo's Ship is -1.
std::unique_ptr<Game> GameWithPilots()
{
    auto g = test::MakeTradeGame();
    g->Ships.redimPreserve(1);
    g->Ships[1] = g->Ships[0];
    g->Ships[1].Name = "Wren";
    g->Pilots.redim(2);
    for (std::int32_t i : {0, 1}) {
        Pilot& p = g->Pilots[i];
        p.Active = True16;
        p.NickName = i == 0 ? "Ann" : "Bo";
        p.RealName = p.NickName + " Tobar";
        // Portraits 3 and 4. The assign test expects Bo's 4 as the cockpit's pilot picture.
        p.Portrait = 3 + i;
        p.Salary = Currency(300);
        p.Ship = -1;
    }
    g->Pilots[0].Ship = 0;
    g->Ships[0].Pilot = 0;
    return g;
}

// Sends a focus-out and a window-deactivate to the window, then processes events, so the tests can
// check that a screen stays open when it loses focus.
void LoseFocus(QWidget& window)
{
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&window, &out);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    QApplication::processEvents();
}

} // namespace

// With no pilots hired, the agency opens on candidate 0. Back wraps to candidate 10, and Next
// twice steps 10 → 0 → 1. Hiring closes the window, fills pilot slot 0 with candidate 1, puts that
// pilot on the flown ship and shows the cockpit pilot picture.
TEST(HiringAgencyScreen, ShowsCandidateZeroAndPagesAndHires)
{
    auto g = test::MakeTradeGame();
    g->Pilots.redim(0);
    frmHirePilots agency(*g);
    ApplyScreenFrame(agency, ScreenId::HirePilots);
    EXPECT_EQ(agency.windowTitle(), "Hiring Ageny");
    EXPECT_EQ(agency.lblName()->text(), g->Candidates[0].RealName);
    EXPECT_TRUE(agency.lblNFO(8)->text().startsWith("Salary (weekly):$"));
    EXPECT_FALSE(agency.imgPilot()->pixmap().isNull());
    EXPECT_EQ(agency.lblCash()->text(), "cash: $4,000.00");

    agency.show();
    agency.cmdBack()->click();
    EXPECT_EQ(agency.lblName()->text(), g->Candidates[10].RealName);
    agency.cmdNext()->click();
    agency.cmdNext()->click();
    EXPECT_EQ(agency.lblName()->text(), g->Candidates[1].RealName);
    agency.cmdHire()->click();
    EXPECT_FALSE(agency.isVisible());
    EXPECT_EQ(g->Pilots[0].RealName, g->Candidates[1].RealName);
    EXPECT_EQ(g->flown().Pilot, 0);
    EXPECT_TRUE(g->Cockpit.imgPilotVisible);
}

// Column 3 shows the pilot's ship (Lark for Ann, empty for Bo) and column 2 the salary. OK is the
// default button, and the window survives losing focus.
TEST(PilotRosterScreen, ListsRenamesOnOkAndFiresInPlace)
{
    auto g = GameWithPilots();
    frmListPilots roster(*g);
    ApplyScreenFrame(roster, ScreenId::ListPilots);
    EXPECT_EQ(roster.windowTitle(), "List of Pilots");
    ASSERT_EQ(roster.ListView1()->topLevelItemCount(), 2);
    EXPECT_EQ(roster.ListView1()->topLevelItem(0)->text(3), "Lark");
    EXPECT_EQ(roster.ListView1()->topLevelItem(1)->text(2), "$300.00");
    EXPECT_EQ(roster.ListView1()->topLevelItem(1)->text(3), "");
    EXPECT_TRUE(roster.cmdOK()->isDefault());

    roster.show();
    LoseFocus(roster);
    EXPECT_TRUE(roster.isVisible());

    // The rename stays in the list only until OK. Firing Bo marks him inactive and removes his row
    // but keeps the window open and the pending rename. OK then trims " Annie " to "Annie".
    roster.ListView1()->topLevelItem(0)->setText(0, " Annie ");
    roster.ListView1()->topLevelItem(1)->setSelected(true);
    roster.cmdFire()->click();
    EXPECT_TRUE(roster.isVisible());
    EXPECT_EQ(g->Pilots[1].Active, False16);
    ASSERT_EQ(roster.ListView1()->topLevelItemCount(), 1);
    EXPECT_EQ(roster.ListView1()->topLevelItem(0)->text(0), " Annie ");
    roster.cmdOK()->click();
    EXPECT_FALSE(roster.isVisible());
    EXPECT_EQ(g->Pilots[0].NickName, "Annie");
}

// The first roster is scoped so it is destroyed before the second is built. Cancel drops the
// rename. Fire with no row selected just closes the roster, and both pilots stay active.
TEST(PilotRosterScreen, CancelDropsRenamesAndFireWithoutSelectionCloses)
{
    auto g = GameWithPilots();
    {
        frmListPilots roster(*g);
        ApplyScreenFrame(roster, ScreenId::ListPilots);
        roster.show();
        roster.ListView1()->topLevelItem(0)->setText(0, "Annie");
        roster.cmdCancel()->click();
        EXPECT_FALSE(roster.isVisible());
        EXPECT_EQ(g->Pilots[0].NickName, "Ann");
    }
    frmListPilots roster(*g);
    ApplyScreenFrame(roster, ScreenId::ListPilots);
    roster.show();
    roster.cmdFire()->click();
    EXPECT_FALSE(roster.isVisible());
    EXPECT_EQ(g->Pilots[0].Active, True16);
    EXPECT_EQ(g->Pilots[1].Active, True16);
}

// Command1 puts the selected pilot, Bo, on the flown ship and takes Ann off it, so her Ship
// becomes -1. The cockpit picture becomes imlCombined index 4, which is Bo's portrait (3 + 1).
TEST(PilotRosterScreen, AssignPutsThePilotOnTheFlownShip)
{
    auto g = GameWithPilots();
    frmListPilots roster(*g);
    ApplyScreenFrame(roster, ScreenId::ListPilots);
    roster.show();
    roster.ListView1()->topLevelItem(1)->setSelected(true);
    roster.Command1()->click();
    EXPECT_FALSE(roster.isVisible());
    EXPECT_EQ(g->flown().Pilot, 1);
    EXPECT_EQ(g->Pilots[0].Ship, -1);
    EXPECT_EQ(g->Cockpit.imgPilot, (PictureRef{"imlCombined", 4}));
}

// Column 2 holds the pilot's nickname (empty for Wren), column 1 the model name, and column 0
// carries an icon.
TEST(ShipListScreen, ListsRenamesAndSwitches)
{
    auto g = GameWithPilots();
    frmListShips fleet(*g);
    ApplyScreenFrame(fleet, ScreenId::ListShips);
    EXPECT_EQ(fleet.windowTitle(), "Select Ship");
    ASSERT_EQ(fleet.ListView1()->topLevelItemCount(), 2);
    EXPECT_EQ(fleet.ListView1()->topLevelItem(0)->text(2), "Ann");
    EXPECT_EQ(fleet.ListView1()->topLevelItem(1)->text(2), "");
    EXPECT_EQ(fleet.ListView1()->topLevelItem(1)->text(1), g->ShipModels[0].Name);
    EXPECT_FALSE(fleet.ListView1()->topLevelItem(0)->icon(0).isNull());

    fleet.show();
    LoseFocus(fleet);
    EXPECT_TRUE(fleet.isVisible());
    // An edited name plus a selection, confirmed with OK, switches to Wren as CurShip 1 and writes
    // the new name to both the ship and the cockpit label. Wren has no pilot, so the pilot picture
    // is hidden.
    fleet.ListView1()->topLevelItem(1)->setText(0, "Falcon");
    fleet.ListView1()->topLevelItem(1)->setSelected(true);
    fleet.cmdOK()->click();
    EXPECT_FALSE(fleet.isVisible());
    EXPECT_EQ(g->CurShip, 1);
    EXPECT_EQ(g->Ships[1].Name, "Falcon");
    EXPECT_EQ(g->Cockpit.lblShipName, "Falcon");
    EXPECT_FALSE(g->Cockpit.imgPilotVisible);
}

// OK with nothing selected flies slot 0 even though ship 1 was flown. Cancel leaves CurShip alone
// and drops the rename, so ship 0 stays "Lark".
TEST(ShipListScreen, OkWithoutSelectionFliesSlotZeroAndCancelKeepsTheFlownShip)
{
    auto g = GameWithPilots();
    g->CurShip = 1;
    {
        frmListShips fleet(*g);
        ApplyScreenFrame(fleet, ScreenId::ListShips);
        fleet.show();
        fleet.cmdOK()->click();
        EXPECT_EQ(g->CurShip, 0);
    }
    g->CurShip = 1;
    frmListShips fleet(*g);
    ApplyScreenFrame(fleet, ScreenId::ListShips);
    fleet.show();
    fleet.ListView1()->topLevelItem(0)->setSelected(true);
    fleet.ListView1()->topLevelItem(0)->setText(0, "Renamed");
    fleet.cmdCancel()->click();
    EXPECT_EQ(g->CurShip, 1);
    EXPECT_EQ(g->Ships[0].Name, "Lark");
}

TEST(NameEditor, HoldsAtMostWhatASavedGameKeeps)
{
    auto g = GameWithPilots();
    frmListShips fleet(*g);
    ApplyScreenFrame(fleet, ScreenId::ListShips);
    fleet.show();
    QTreeWidgetItem* item = fleet.ListView1()->topLevelItem(0);
    fleet.ListView1()->setCurrentItem(item);
    fleet.ListView1()->editItem(item, 0);
    auto* editor = qobject_cast<QLineEdit*>(fleet.ListView1()->indexWidget(fleet.ListView1()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    // 126 characters is the editor's limit.
    EXPECT_EQ(editor->maxLength(), 126);
    // A name entry (tests/screens/NameEntryTest.cpp): the box shows what a
    // save keeps as the player types.
    editor->clear();
    // Of "Zoë ✓ 星\n", the ë and both spaces stay, while ✓, 星 and the newline are dropped, leaving
    // "Zoë  ".
    editor->insert(QString::fromUtf8("Zoë ✓ 星\n"));
    EXPECT_EQ(editor->text(), QString::fromUtf8("Zoë  "));
}

// Two waypoints are set up, a buy at planet 3 and a fuel stop at planet 5, with Current 2. That
// marks and selects row 1 and ticks both boxes.
TEST(RouteEditorScreen, ShowsTheRouteAndWritesItOnOk)
{
    auto g = GameWithPilots();
    g->flown().Route.Count = 2;
    g->flown().Route.Waypoints.redim(1);
    g->flown().Route.Waypoints[0] = Waypoint{3, ActionBuy, AmountMax, 2};
    g->flown().Route.Waypoints[1] = Waypoint{5, ActionFuel, 0, FuelStopItem};
    g->flown().Route.Current = 2;
    frmWayP editor(*g);
    ApplyScreenFrame(editor, ScreenId::RouteEditor);
    ASSERT_EQ(editor.ListView1()->topLevelItemCount(), 2);
    EXPECT_EQ(editor.ListView1()->topLevelItem(1)->text(4), "[current]");
    EXPECT_TRUE(editor.ListView1()->topLevelItem(1)->isSelected());
    EXPECT_TRUE(editor.chkSetCurrent()->isChecked());
    EXPECT_TRUE(editor.chkRunNow()->isChecked());
    // The title names the flown ship's pilot and ship and is set only on activation.
    editor.Form_Activate();
    EXPECT_EQ(editor.windowTitle(), "Pilot Orders [Ann on board the Lark]");

    editor.show();
    // Moving the selected fuel stop up puts it first. The right-click on preset 0 copies the
    // two-waypoint route into it. With chkRunNow cleared, OK writes the fuel stop as waypoint 0,
    // Current 1 and Running False16.
    editor.cmdUP()->click();
    EXPECT_EQ(editor.ListView1()->topLevelItem(0)->text(1), "FUEL");
    EXPECT_EQ(editor.ListView1()->topLevelItem(0)->text(4), "");
    editor.imgUsePreset_RightClick(0);
    EXPECT_EQ(g->Presets[0].Count, 2);
    editor.chkRunNow()->setChecked(false);
    editor.cmdOK()->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(g->flown().Route.Waypoints[0].Action, ActionFuel);
    EXPECT_EQ(g->flown().Route.Current, 1);
    EXPECT_EQ(g->flown().Route.Running, False16);
}

// The editor state starts empty. The combos list every planet and commodity, and the amount box
// starts at "10".
TEST(AddWaypointScreen, AppendsTheRowAsChosen)
{
    auto g = GameWithPilots();
    g->RouteEditor = RouteEditorState{};
    frmWayPadd dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::WayPadd);
    EXPECT_EQ(dialog.windowTitle(), "Add Waypoint [Buy/Sell]");
    EXPECT_EQ(dialog.cboPlanet()->count(), PlanetCount);
    EXPECT_EQ(dialog.cboItem()->count(), CommodityCount);
    EXPECT_EQ(dialog.Text1()->text(), "10");
    dialog.show();
    // Planet index 4 becomes Tag 4, item index 1 becomes SmallIcon 2, and the second buy/sell
    // option gives "SELL". The typed "7x" is kept as "7".
    dialog.cboPlanet()->setCurrentIndex(4);
    dialog.cboItem()->setCurrentIndex(1);
    dialog.optBS(1)->setChecked(true);
    dialog.optAmount(1)->setChecked(true);
    dialog.Text1()->setText("7x");
    dialog.cmdOK()->click();
    ASSERT_EQ(g->RouteEditor.Rows.size(), 1);
    const RouteRow& row = g->RouteEditor.Rows[0];
    EXPECT_EQ(row.Tag, 4);
    EXPECT_EQ(row.SmallIcon, 2);
    EXPECT_EQ(row.Action, "SELL");
    EXPECT_EQ(row.Quanity, "7"); // as the route keeps it

    // Cancelling the fuel-stop dialog adds no row.
    frmWayPaddFuelStop fuel(*g);
    ApplyScreenFrame(fuel, ScreenId::WayPaddFuelStop);
    EXPECT_EQ(fuel.windowTitle(), "Add Waypoint [fuel stop]");
    fuel.show();
    fuel.cmdCancel()->click();
    EXPECT_EQ(g->RouteEditor.Rows.size(), 1);
}
