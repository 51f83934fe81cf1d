// The route editor's rules on its rows, the quick-route presets and the two
// add-waypoint dialogs, without a window.
#include "fleet/RouteEditor.h"

#include "fleet/FleetFixture.h"
#include "fleet/Routes.h"
#include "support/RecordingUi.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// Checks the route editor's rows, its OK step, the quick-route presets and the trade and fuel-stop
// dialogs by calling the editor functions directly on a Game. The Game uses a RecordingUi, which
// records messages and lets a test act inside a screen while it is open. Each test builds a fresh
// Editor, so rows, selection and checkboxes always start from LoadRouteEditor on the same
// three-waypoint route. Edits change only RouteEditorState until RouteEditorOk copies the rows
// into the flown ship's Route. Presets live on the Game and are still there after the flown ship
// changes.
const Waypoint BuyOre{3, ActionBuy, AmountMax, 2};
const Waypoint SellOre{5, ActionSell, 20, 2};
const Waypoint Refuel{7, ActionFuel, 0, FuelStopItem};

// A fleet game whose flown ship has a pilot "Ann" and the route
// [BuyOre, SellOre, Refuel], current waypoint 2, not running.
struct Editor {
    std::unique_ptr<Game> g = test::MakeFleetGame();
    test::RecordingUi ui;
    Editor()
    {
        g->setUi(&ui);
        g->Pilots.redim(1);
        g->Pilots[0].Active = True16;
        g->Pilots[0].NickName = "Ann";
        g->flown().Pilot = 0;
        // Current 2 is one-based, so it marks and selects row index 1. False16 leaves the route
        // stopped, so the OK cases can show whether chkRunNow starts it.
        test::SetRoute(g->flown(), {BuyOre, SellOre, Refuel}, 2, False16);
        LoadRouteEditor(*g);
    }
    RouteEditorState& s() { return g->RouteEditor; }
    // Each row's Tag holds its planet index, so the starting route joins to "3 5 7" and the
    // editing cases can name an order in a few characters.
    QStringList planets() const
    {
        QStringList names;
        for (const RouteRow& row : g->RouteEditor.Rows)
            names << QString::number(row.Tag);
        return names;
    }
    Game& operator*() { return *g; }
};

} // namespace

TEST(RouteEditor, OpensOnTheRouteWithItsCurrentRowMarked)
{
    Editor e;
    ASSERT_EQ(e.s().Rows.size(), 3);
    EXPECT_EQ(e.s().Selected, 1);
    EXPECT_EQ(e.s().Rows[1].Mark, "[current]");
    EXPECT_EQ(e.s().Rows[0].Mark, "");
    EXPECT_EQ(e.s().Rows[0].Quanity, "MAX");
    EXPECT_EQ(e.s().Rows[2].Item, "Refined Plasma");
    EXPECT_TRUE(e.s().chkSetCurrent);
    EXPECT_TRUE(e.s().chkRunNow);

    // Currents of 0, -1 and 4 fall outside the one-based range 1..3, so nothing is selected and no
    // row is marked.
    for (std::int32_t current : {-1, 0, 4}) {
        e.g->flown().Route.Current = current;
        LoadRouteEditor(*e);
        EXPECT_EQ(e.s().Selected, -1) << current;
        for (const RouteRow& row : e.s().Rows)
            EXPECT_EQ(row.Mark, "") << current;
    }
}

TEST(RouteEditor, CaptionNamesThePilotAndTheShipOnlyWhenThereIsAPilot)
{
    Editor e;
    EXPECT_EQ(e.s().Caption, "Pilot Orders [Waypoint Programming]");
    // Loading alone leaves the generic title; the pilot and ship appear only once
    // RouteEditorActivated runs.
    RouteEditorActivated(*e);
    EXPECT_EQ(e.s().Caption, "Pilot Orders [Ann on board the Lark]");

    // A pilot of -1, or an index past the one-slot Pilots table, falls back to the generic title.
    e.g->flown().Pilot = -1;
    LoadRouteEditor(*e);
    RouteEditorActivated(*e);
    EXPECT_EQ(e.s().Caption, "Pilot Orders [Waypoint Programming]");
    e.g->flown().Pilot = 7; // no such slot
    RouteEditorActivated(*e);
    EXPECT_EQ(e.s().Caption, "Pilot Orders [Waypoint Programming]");
}

TEST(RouteEditor, EditingRulesOnEverySelection)
{
    // Rows are named by their planets: 3, 5, 7.
    struct Case { const char* op; std::int32_t selected; const char* rows; std::int32_t after; };
    // Each case gives the operation, the starting selection, the planet order afterwards and the
    // selection afterwards. A delete keeps the index unless the last row went (2 becomes 1). A
    // move carries the selection with the row. A move off either end, and any operation with
    // selection -1, changes nothing. Clear leaves -1.
    const Case cases[] = {
        {"delete", 0, "5 7", 0},  {"delete", 1, "3 7", 0}, {"delete", 2, "3 5", 1}, {"delete", -1, "3 5 7", -1},
        {"up", 0, "3 5 7", 0},    {"up", 1, "5 3 7", 0},   {"up", 2, "3 7 5", 1},   {"up", -1, "3 5 7", -1},
        {"down", 0, "5 3 7", 1},  {"down", 1, "3 7 5", 2}, {"down", 2, "3 5 7", 2}, {"down", -1, "3 5 7", -1},
        {"clear", 1, "", -1},
    };
    for (const Case& c : cases) {
        Editor e;
        e.s().Selected = c.selected;
        const QString op = c.op;
        if (op == "delete")
            DeleteWaypoint(*e);
        else if (op == "up")
            MoveWaypointUp(*e);
        else if (op == "down")
            MoveWaypointDown(*e);
        else
            ClearWaypoints(*e);
        EXPECT_EQ(e.planets().join(' '), c.rows) << c.op << " " << c.selected;
        EXPECT_EQ(e.s().Selected, c.after) << c.op << " " << c.selected;
    }
    // The last row deleted leaves nothing selected.
    Editor one;
    one.s().Rows.resize(1);
    one.s().Selected = 0;
    DeleteWaypoint(*one);
    EXPECT_TRUE(one.s().Rows.isEmpty());
    EXPECT_EQ(one.s().Selected, -1);
}

TEST(RouteEditor, AMovedRowLosesItsCurrentMark)
{
    Editor e; // row 1 is marked and selected
    // The marked row 1 moves to index 2 and keeps its action, but loses its mark.
    MoveWaypointDown(*e);
    EXPECT_EQ(e.s().Rows[2].Tag, 5);
    EXPECT_EQ(e.s().Rows[2].Mark, "");
    EXPECT_EQ(e.s().Rows[2].Action, "SELL");
}

TEST(RouteEditor, OkWritesTheRowsWithTheBoxesAsTicked)
{
    struct Case { bool setCurrent; bool runNow; std::int32_t selected; std::int32_t current; Bool16 running; };
    // Every case runs after MoveWaypointUp, so the rows are 5 3 7. With chkSetCurrent ticked and a
    // row selected, Current becomes Selected + 1 (2 gives 3, 0 gives 1); otherwise Current stays
    // 2. chkRunNow decides Running, which is set to True16 first so the third case shows OK
    // clearing it.
    const Case cases[] = {
        {true, true, 2, 3, True16},
        {false, true, 2, 2, True16},
        {true, false, 0, 1, False16},
        {true, true, -1, 2, True16},
    };
    for (const Case& c : cases) {
        Editor e;
        e.g->flown().Route.Running = True16;
        MoveWaypointUp(*e); // rows 5 3 7
        e.s().Selected = c.selected;
        e.s().chkSetCurrent = c.setCurrent;
        e.s().chkRunNow = c.runNow;
        RouteEditorOk(*e);
        const Route& r = e.g->flown().Route;
        ASSERT_EQ(r.Count, 3);
        EXPECT_EQ(r.Waypoints[0], SellOre);
        EXPECT_EQ(r.Waypoints[1], BuyOre);
        EXPECT_EQ(r.Waypoints[2], Refuel);
        EXPECT_EQ(r.Current, c.current);
        EXPECT_EQ(r.Running, c.running);
    }
}

TEST(RouteEditor, OkWithNoRowsOnlyEmptiesTheRoute)
{
    Editor e;
    e.g->flown().Route.Running = True16;
    ClearWaypoints(*e);
    e.s().chkRunNow = false;
    // With no rows, OK writes Count 0 and leaves Running and Current as they were, even with
    // chkRunNow unticked. runs() still reports false for the empty route.
    RouteEditorOk(*e);
    const Route& r = e.g->flown().Route;
    EXPECT_EQ(r.Count, 0);
    EXPECT_EQ(r.Running, True16);
    EXPECT_EQ(r.Current, 2);
    EXPECT_FALSE(r.runs());
}

TEST(RouteEditor, OkKeepsACurrentBeyondTheNewRoute)
{
    Editor e;
    e.g->flown().Route.Current = 3;
    LoadRouteEditor(*e);
    e.s().Selected = 0;
    DeleteWaypoint(*e);
    e.s().Selected = -1;
    // Current 3 fitted the old three rows. After the delete, with nothing selected, OK keeps 3
    // although Count is now 2.
    RouteEditorOk(*e);
    EXPECT_EQ(e.g->flown().Route.Count, 2);
    EXPECT_EQ(e.g->flown().Route.Current, 3);
}

TEST(RouteEditor, PresetsSaveLoadAndClearWithTheirMessages)
{
    Editor e;
    // An empty preset cannot be loaded: the message, the rows unchanged.
    LoadPreset(*e, 1);
    EXPECT_EQ(e.ui.messages, QStringList{PresetEmptyMessage});
    EXPECT_EQ(e.s().Rows.size(), 3);

    // Saved with row 3 selected: the lamp lights, the route is untouched.
    e.s().Selected = 2;
    // The preset stores its current one-based (selection 2 gives 3) and is saved not running. Its
    // lamp changes from 1 to 2 and the other lamps stay at 1.
    SavePreset(*e, 1);
    EXPECT_EQ(e.g->Presets[1].Count, 3);
    EXPECT_EQ(e.g->Presets[1].Current, 3);
    EXPECT_EQ(e.g->Presets[1].Running, False16);
    EXPECT_EQ(e.g->Presets[1].Waypoints[2], Refuel);
    EXPECT_EQ(e.s().imgUsePreset[1], 2);
    EXPECT_EQ(e.s().imgUsePreset[0], 1);

    // Loaded into another ship's editor: its row 3 selected, no mark.
    const std::int32_t other = test::AddFleetShip(*e, "Wren");
    e.g->CurShip = static_cast<std::int16_t>(other);
    LoadRouteEditor(*e);
    EXPECT_TRUE(e.s().Rows.isEmpty());
    EXPECT_EQ(e.s().imgUsePreset[1], 2);
    // Loading a preset selects its Current - 1 but sets no mark, and the ship's own route stays
    // empty until OK.
    LoadPreset(*e, 1);
    ASSERT_EQ(e.s().Rows.size(), 3);
    EXPECT_EQ(e.s().Selected, 2);
    EXPECT_EQ(e.s().Rows[1].Mark, "");
    EXPECT_EQ(e.g->flown().Route.Count, 0);

    // Saving with no row selected keeps the preset's current row.
    e.s().Selected = -1;
    SavePreset(*e, 1);
    EXPECT_EQ(e.g->Presets[1].Current, 3);

    // An empty list cannot be saved.
    ClearWaypoints(*e);
    SavePreset(*e, 1);
    EXPECT_EQ(e.ui.messages.last(), PresetNothingToSaveMessage);
    EXPECT_EQ(e.g->Presets[1].Count, 3);

    // Clear all: every preset empty, every lamp dim.
    SavePreset(*e, 4); // nothing to save, message again
    ClearAllPresets(*e);
    for (std::int32_t i = 0; i < PresetCount; ++i) {
        EXPECT_EQ(e.g->Presets[i].Count, 0);
        EXPECT_EQ(e.g->Presets[i].Current, -1);
        EXPECT_EQ(e.s().imgUsePreset[i], 1);
    }
    EXPECT_EQ(e.ui.messages.size(), 3);
}

TEST(AddWaypoint, LoadNamesUnnamedPlanetsAndStartsOnPlanetZero)
{
    Editor e;
    e.g->Planets[7].Name.clear();
    e.g->SelectedPlanet = 9;
    e.g->SelectedCommodity = 4;
    // The trade form (true) puts the planet choice back to 0, here from SelectedPlanet 9, and
    // writes 0 back to the Game. The commodity choice keeps SelectedCommodity, and its picture is
    // the commodity plus one (4 gives 5). An emptied planet name is replaced in the Game too.
    LoadAddWaypoint(*e, true);
    const AddWaypointState& s = e.g->AddWaypoint;
    EXPECT_EQ(e.g->Planets[7].Name, "Planet 7");
    ASSERT_EQ(s.cboPlanet.size(), PlanetCount);
    EXPECT_EQ(s.cboPlanet[7], "Planet 7");
    EXPECT_EQ(s.PlanetSelected, 0);
    EXPECT_EQ(e.g->SelectedPlanet, 0);
    EXPECT_EQ(s.imgplanet, (PictureRef{"imlSt1", 1}));
    ASSERT_EQ(s.cboItem.size(), CommodityCount);
    EXPECT_EQ(s.ItemSelected, 4);
    EXPECT_EQ(s.imgItem, (PictureRef{"frmCargo.ImageList1", 5}));
    EXPECT_TRUE(s.Buy);
    EXPECT_TRUE(s.Maximum);
    EXPECT_EQ(s.Text1, "10");
}

TEST(AddWaypoint, PlanetPicturesFollowTheLandingRule)
{
    Editor e;
    LoadAddWaypoint(*e, false);
    struct Case { std::int32_t planet; int picture; };
    // Planets 0 and 27 show their own picture, index + 1; planets 28 and 40 show picture 1.
    for (const Case c : {Case{0, 1}, Case{27, 28}, Case{28, 1}, Case{40, 1}}) {
        SelectWaypointPlanet(*e, c.planet);
        EXPECT_EQ(e.g->AddWaypoint.imgplanet.index, c.picture) << c.planet;
    }
    // Index 41 lies past the PlanetCount entries, so the selection stays on 40.
    SelectWaypointPlanet(*e, 41); // no such entry: nothing happens
    EXPECT_EQ(e.g->AddWaypoint.PlanetSelected, 40);
}

TEST(AddWaypoint, ThePriceIndexsChoicesBecomeTheDialogs)
{
    Editor e;
    LoadAddWaypoint(*e, true);
    // The callback acts as the player inside the World screen. ShowPriceIndexForWaypoint then
    // copies the chosen planet and commodity into the dialog, and item 6 gets picture 7.
    e.ui.onOpenScreen = [&](ScreenId screen) {
        if (screen == ScreenId::World) {
            e.g->SelectedPlanet = 12;
            e.g->SelectedCommodity = 6;
        }
    };
    ShowPriceIndexForWaypoint(*e);
    EXPECT_EQ(e.g->AddWaypoint.PlanetSelected, 12);
    EXPECT_EQ(e.g->AddWaypoint.ItemSelected, 6);
    EXPECT_EQ(e.g->AddWaypoint.imgItem.index, 7);
}

TEST(AddWaypoint, RowsTheDialogsAppend)
{
    Editor e;
    ClearWaypoints(*e);
    // Each call opens its dialog screen, and the callback fills it in and presses OK while the
    // screen is open, so the row is appended before the call returns.
    e.ui.onOpenScreen = [&](ScreenId screen) {
        if (screen == ScreenId::WayPadd) {
            LoadAddWaypoint(*e, true);
            SelectWaypointPlanet(*e, 5);
            SelectWaypointItem(*e, 2);
            e.g->AddWaypoint.Buy = false;
            e.g->AddWaypoint.Maximum = false;
            e.g->AddWaypoint.Text1 = "7";
            AddTradeWaypointOk(*e);
        } else if (screen == ScreenId::WayPaddFuelStop) {
            LoadAddWaypoint(*e, false);
            SelectWaypointPlanet(*e, 5);
            AddFuelStopOk(*e);
        }
    };
    AddTradeWaypoint(*e);
    AddFuelStop(*e);
    ASSERT_EQ(e.s().Rows.size(), 2);
    const QString planet5 = e.g->Planets[5].Name;
    const QString item2 = e.g->Commodities[2].Name;
    // A trade row's icon is its commodity plus one (2 gives 3), and its amount text is the parsed
    // number. The fuel-stop row gets icon 13, FILL and the plasma. Appending leaves nothing
    // selected, and the caption is rebuilt after the dialogs.
    EXPECT_EQ(e.s().Rows[0], (RouteRow{planet5, 5, 3, "SELL", "7", item2, ""}));
    EXPECT_EQ(e.s().Rows[1], (RouteRow{planet5, 5, 13, "FUEL", "FILL", "Refined Plasma", ""}));
    EXPECT_EQ(e.s().Selected, -1);
    EXPECT_EQ(e.s().Caption, "Pilot Orders [Ann on board the Lark]");

    // "Maximum" writes MAX whatever the box holds.
    LoadAddWaypoint(*e, true);
    e.g->AddWaypoint.Text1 = "55";
    AddTradeWaypointOk(*e);
    // Reloading the trade form ticks Buy again, so this row is a BUY.
    EXPECT_EQ(e.s().Rows[2].Quanity, "MAX");
    EXPECT_EQ(e.s().Rows[2].Action, "BUY");
}

// A row shows its amount as the route keeps it from the moment it is added,
// not the text as typed (which the list would cut with "…").
TEST(AddWaypoint, OddAmountsBecomeSafeWaypoints)
{
    struct Case { const char* typed; std::int32_t amount; const char* shown; };
    // Typed text is read as its leading number, rounded half to even and clamped to the int32
    // range; "-1" becomes AmountMax and shows as MAX. Other negatives stay numbers, and text
    // without leading digits gives 0. The row shows the same text when added, after OK and after a
    // reload.
    const Case cases[] = {
        {"abc", 0, "0"}, {"12abc", 12, "12"}, {"2.5", 2, "2"}, {"3.5", 4, "4"}, {"max", 0, "0"},
        {"-1", AmountMax, "MAX"}, {"-25", -25, "-25"}, {"99999999999999", 2147483647, "2147483647"},
        {"-99999999999999", -2147483647 - 1, "-2147483648"}, {"", 0, "0"},
        {"40 units for the long haul to Vega", 40, "40"}, {"0007", 7, "7"},
    };
    for (const Case& c : cases) {
        Editor e;
        ClearWaypoints(*e);
        LoadAddWaypoint(*e, true);
        e.g->AddWaypoint.Maximum = false;
        e.g->AddWaypoint.Text1 = c.typed;
        AddTradeWaypointOk(*e);
        EXPECT_EQ(e.s().Rows[0].Quanity, c.shown) << c.typed;
        RouteEditorOk(*e);
        EXPECT_EQ(e.g->flown().Route.Waypoints[0].Amount, c.amount) << c.typed;
        LoadRouteEditor(*e); // the orders opened again: the row as after OK
        EXPECT_EQ(e.s().Rows[0].Quanity, c.shown) << c.typed;
    }
}
