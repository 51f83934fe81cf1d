// The soak's invariant checker: the world a game start builds is sound, and
// each way of breaking a world on purpose is caught.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/SaveGame.h"
#include "core/WorldInvariants.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace kestrov {
namespace {

// Builds the started world that every test here breaks. MakeGame takes 31, then the cockpit is
// laid out and the new-game world is set up.
std::unique_ptr<Game> NewGameWorld()
{
    auto g = test::MakeGame(31);
    LayoutCockpit(*g);
    SetUpNewGameWorld(*g);
    // A second ship with a hired pilot, so the links can be broken.
    g->Ships[1] = g->Ships[0];
    // redim takes the upper index, so redim(0) leaves exactly one pilot slot. In the same way,
    // redimPreserve(MaxPilotSlots) below gives the 1001 slots reported.
    g->Pilots.redim(0);
    g->Pilots[0].Active = True16;
    // The link is kept both ways, pilot 0 to ship 1 and ship 1 to pilot 0, so the breakages can
    // cut either side.
    g->Pilots[0].Ship = 1;
    g->Pilots[0].Portrait = 1;
    g->Ships[1].Pilot = 0;
    return g;
}

TEST(WorldInvariants, ANewGameIsSound)
{
    const auto g = NewGameWorld();
    // A sound world is one for which the check returns an empty list.
    EXPECT_EQ(CheckWorldInvariants(*g), QStringList());
}

TEST(WorldInvariants, CashAtEitherEndOfMoneysRangeIsSound)
{
    // Both ends of money's range are inside; the raw value is streamed so a failure names the end
    // that broke.
    for (const Currency cash : {Currency::Max(), Currency::Min()}) {
        const auto g = NewGameWorld();
        g->Cash = cash;
        EXPECT_EQ(CheckWorldInvariants(*g), QStringList()) << cash.raw();
    }
}

TEST(WorldInvariants, AWorldBrokenOnPurposeIsCaught)
{
    // Each case holds a label, a change that breaks one rule, and a piece of text that the joined
    // report must contain.
    struct Case {
        const char* breakage;
        std::function<void(Game&)> brk;
        const char* reported;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"flown ship out of the table", [](Game& g) { g.CurShip = 7; }, "the flown ship 7"},
        {"flown ship a free slot", [](Game& g) { g.Ships[1].Heading = 0; g.Ships[1].Pilot = -1; g.CurShip = 1; },
         "the flown ship 1"},
        {"pilot link one way (ship side)", [](Game& g) { g.Pilots[0].Ship = -1; }, "ship 1 has pilot 0"},
        {"pilot link one way (pilot side)", [](Game& g) { g.Ships[1].Pilot = -1; }, "pilot 0 flies ship 1"},
        {"pilot of no slot", [](Game& g) { g.Ships[0].Pilot = 5; }, "ship 0 pilot is 5, not -1 to 0"},
        {"half-freed ship slot", [](Game& g) { g.Ships[1].Heading = 0; }, "ship 1 is free but keeps pilot 0"},
        {"cargo item outside the table", [](Game& g) { g.Ships[0].Cargo[3].Item = 15; }, "cargo slot 3 holds item 15"},
        {"hold bound beside its table", [](Game& g) { g.Ships[0].CargoUB += 1; }, "hold bound"},
        {"target no code names", [](Game& g) { g.Ships[0].Target = 41; }, "target 41 is no target"},
        {"fuel not a number", [nan](Game& g) { g.Ships[0].Fuel = nan; }, "ship 0 fuel is not a usable number"},
        {"position infinite", [](Game& g) { g.Ships[0].PosX = INFINITY; }, "ship 0 position is not a usable number"},
        {"date not a number", [nan](Game& g) { g.GameDate = nan; }, "the date"},
        {"cash run away", [](Game& g) { g.Cash = Currency::fromRaw(std::numeric_limits<std::int64_t>::max()); },
         "the cash"},
        {"cash one past money's range", [](Game& g) { g.Cash = Currency::fromRaw(Currency::MaxRaw + 1); },
         "the cash is 900000000000000.0001"},
        {"debt one past money's range", [](Game& g) { g.Cash = Currency::fromRaw(-Currency::MaxRaw - 1); },
         "the cash is -900000000000000.0001"},
        {"waypoint on no planet",
         [](Game& g) {
             // The count matches a one-slot table, so planet 41, past the last planet index 40, is
             // the only fault.
             g.Ships[0].Route.Count = 1;
             g.Ships[0].Route.Waypoints.redim(0);
             g.Ships[0].Route.Waypoints[0] = {41, ActionBuy, 5, 2};
         },
         "ship 0 waypoint 1 planet is 41"},
        {"route longer than its table", [](Game& g) { g.Presets[2].Count = 4; },
         "preset 3 route of 4 waypoints has a table of 1"},
        {"route past the longest",
         [](Game& g) {
             // The table is sized to MaxRouteWaypoints plus one, matching the count. That leaves
             // the longest-route limit as the only fault, reported as 1001.
             g.Presets[0].Waypoints.redim(MaxRouteWaypoints);
             g.Presets[0].Count = MaxRouteWaypoints + 1;
         },
         "preset 1 route count is 1001"},
        {"fleet past its slots", [](Game& g) { g.Ships.redimPreserve(MaxFleetSlots); },
         "the number of ship slots is 1001"},
        {"roster past its slots", [](Game& g) { g.Pilots.redimPreserve(MaxPilotSlots); },
         "the number of pilot slots is 1001"},
        {"planet target with a stray destination",
         [](Game& g) {
             g.Ships[1].Target = 5;
             // DestX is the same expression as DestY but 28,000 px further on, so the destination
             // no longer lies with planet 5.
             g.Ships[1].DestY = g.Planets[5].PosY - g.Planets[0].PosY - g.ViewMargin;
             g.Ships[1].DestX = g.Planets[5].PosX - g.Planets[0].PosX - g.ViewMargin + 28'000;
         },
         "ship 1 heads for planet 5 but its destination"},
        {"enemy of no model", [](Game& g) { g.Enemies[9].Model = 40; }, "enemy 9 model 40"},
        {"enemy bound for no planet", [](Game& g) { g.Enemies[3].DestPlanet = 77; }, "enemy 3 heads for planet 77"},
        {"shot after no target",
         [](Game& g) {
             // The shot is made active so that its target of 5000 is in play.
             g.Shots[4].Active = True16;
             g.Shots[4].Target = 5000;
         },
         "shot 4 target 5000"},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps each report down to a single breakage. ASSERT ends the loop
        // at the first case that goes uncaught.
        auto g = NewGameWorld();
        c.brk(*g);
        const QStringList problems = CheckWorldInvariants(*g);
        ASSERT_FALSE(problems.isEmpty()) << c.breakage;
        // The reports are joined and matched on a substring, so a report may carry more words than
        // the expected text.
        EXPECT_TRUE(problems.join('\n').contains(QLatin1String(c.reported)))
            << c.breakage << ": " << problems.join('\n').toStdString();
    }
}

// Each rule about what the saved game holds is kept once, in the save's
// check: a world that breaks one is refused by the loader with its reason,
// and the world check reports it once, in the same words.
struct SavedRecordCase {
    // The name doubles as the generated test name, through PrintTo and the instantiation's name
    // function.
    const char* name;
    std::function<void(Game&)> brk;
    const char* reason;
};

void PrintTo(const SavedRecordCase& c, std::ostream* os) { *os << c.name; }

// A route of one waypoint: to planet, doing action with item.
void OneWaypoint(Route& r, std::int32_t planet, std::int32_t action, std::int32_t item)
{
    r.Count = 1;
    r.Waypoints.redim(0);
    r.Waypoints[0] = {planet, action, 0, item};
}

class SavedRecordRules : public ::testing::TestWithParam<SavedRecordCase> {};

TEST_P(SavedRecordRules, TheLoaderRefusesWithItsReasonAndTheWorldCheckReportsItOnce)
{
    const auto g = NewGameWorld();
    GetParam().brk(*g);
    const QString reason = QLatin1String(GetParam().reason);

    SavedGame saved;
    // The world is encoded and then decoded. The loader must report Damaged, with LoadErrorPrefix
    // before the reason.
    const LoadResult r = DecodeSavedGame(EncodeSavedGame(*g), *g, saved);
    EXPECT_EQ(r.status, LoadStatus::Damaged);
    EXPECT_EQ(r.message, LoadErrorPrefix + reason);
    // The world check reports the save's reason as its only line, wrapped once, so no world rule
    // repeats a rule the save already keeps.
    EXPECT_EQ(CheckWorldInvariants(*g), QStringList{QStringLiteral("the save would refuse the world: ") + reason});
}

INSTANTIATE_TEST_SUITE_P(
    WorldInvariants, SavedRecordRules,
    ::testing::Values(
        SavedRecordCase{"ship_names_a_free_pilot_slot",
                        [](Game& g) {
                            // redimPreserve(1) adds pilot slot 1, which is not hired for any ship
                            // (the report shows ship -1), and ship 0 is made to name it.
                            g.Pilots.redimPreserve(1);
                            g.Ships[0].Pilot = 1;
                        },
                        "ship 0 has pilot 1, who is not hired for it (ship -1)"},
        SavedRecordCase{"ship_names_another_ships_pilot", [](Game& g) { g.Ships[0].Pilot = 0; },
                        "ship 0 has pilot 0, who is not hired for it (ship 1)"},
        SavedRecordCase{"pilot_flies_a_ship_that_names_no_pilot", [](Game& g) { g.Ships[1].Pilot = -1; },
                        "pilot 0 flies ship 1, which has pilot -1"},
        SavedRecordCase{"pilot_flies_a_free_slot",
                        [](Game& g) {
                            // redimPreserve(2) adds ship slot 2, whose pilot is -1. Pilot 1 is
                            // then a copy of pilot 0 pointed at that ship.
                            g.Ships.redimPreserve(2);
                            g.Pilots.redimPreserve(1);
                            g.Pilots[1] = g.Pilots[0];
                            g.Pilots[1].Ship = 2;
                        },
                        "pilot 1 flies ship 2, which has pilot -1"},
        SavedRecordCase{"free_slot_keeps_its_pilot", [](Game& g) { g.Ships[1].Heading = 0; },
                        "ship 1 is free but keeps pilot 0"},
        SavedRecordCase{"waypoint_of_no_action", [](Game& g) { OneWaypoint(g.Ships[1].Route, 4, 4, 0); },
                        "ship 1 waypoint 1 action is 4, not 0 to 3"},
        SavedRecordCase{"waypoint_without_action_below_no_item",
                        [](Game& g) { OneWaypoint(g.Ships[1].Route, 4, 0, -2); },
                        "ship 1 waypoint 1 item is -2, not -1 to 14"},
        SavedRecordCase{"preset_waypoint_buying_no_item",
                        [](Game& g) { OneWaypoint(g.Presets[2], 4, ActionBuy, -1); },
                        "preset 3 waypoint 1 item is -1, not 0 to 14"},
        SavedRecordCase{"waypoint_on_no_planet",
                        [](Game& g) { OneWaypoint(g.Ships[1].Route, 41, ActionFuel, FuelStopItem); },
                        "ship 1 waypoint 1 planet is 41, not 0 to 40"},
        SavedRecordCase{"target_no_code_names", [](Game& g) { g.Ships[0].Target = 41; },
                        "ship 0 target 41 is no target"},
        SavedRecordCase{"cargo_item_outside_the_table", [](Game& g) { g.Ships[0].Cargo[3].Item = 15; },
                        "ship 0 cargo slot 3 holds item 15"},
        SavedRecordCase{"flown_ship_out_of_the_table", [](Game& g) { g.CurShip = 7; },
                        "the flown ship 7 is not a ship of the fleet"},
        SavedRecordCase{"cash_past_moneys_range", [](Game& g) { g.Cash = Currency::fromRaw(Currency::MaxRaw + 1); },
                        "the cash is 900000000000000.0001, not -900000000000000.0000 to 900000000000000.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A waypoint without an action and without a commodity, as a route row
// whose action is none of the three reads back, in a route and in a preset:
// the loader takes it and the world stays sound.
TEST(WorldInvariants, AWaypointWithoutActionOrCommodityIsSound)
{
    const auto g = NewGameWorld();
    // Action 0 with item -1 is accepted in a route and in a preset alike.
    OneWaypoint(g->Ships[1].Route, 4, 0, -1);
    OneWaypoint(g->Presets[2], 6, 0, -1);
    SavedGame saved;
    // The message is compared as a std::string so that any refusal prints its text.
    EXPECT_EQ(DecodeSavedGame(EncodeSavedGame(*g), *g, saved).message.toStdString(), "");
    EXPECT_EQ(CheckWorldInvariants(*g).join('\n').toStdString(), "");
}

// A ship just bought stands at rest; each way of its moving is caught, for
// that ship alone.
TEST(WorldInvariants, AShipBoughtThisTickStartsAtRest)
{
    struct Case {
        const char* breakage;
        std::function<void(Ship&)> brk;
        const char* reported;
    };
    const Case cases[] = {
        {"moving", [](Ship& s) { s.VelX = 0.5; }, "ship 1, bought this tick, moves at (0, 0.5)"},
        {"thrusting", [](Ship& s) { s.ThrustMode = ThrustForward; }, "ship 1, bought this tick, thrusts"},
        {"with a speed", [](Ship& s) { s.Speed = 3; }, "ship 1, bought this tick, has speed 3"},
        {"turning", [](Ship& s) { s.WantedHeading = 9; }, "ship 1, bought this tick, wants heading 9"},
        {"matching a velocity", [](Ship& s) { s.TargetVelY = -2; }, "has target velocity (-2, 0)"},
    };
    const auto g = NewGameWorld();
    // CheckBoughtShip looks at one slot only. Slot 2 does not exist in this world, which has ships
    // 0 and 1, so asking about it yields a problem.
    EXPECT_EQ(CheckBoughtShip(*g, 1), QStringList());
    EXPECT_FALSE(CheckBoughtShip(*g, 2).isEmpty()); // no such slot
    for (const Case& c : cases) {
        const auto broken = NewGameWorld();
        c.brk(broken->Ships[1]);
        // The breakage is made on ship 1, so ship 0 must still check clean; this proves the check
        // looks at the named ship alone.
        EXPECT_EQ(CheckBoughtShip(*broken, 0), QStringList()) << c.breakage;
        const QString problems = CheckBoughtShip(*broken, 1).join('\n');
        EXPECT_TRUE(problems.contains(QLatin1String(c.reported))) << c.breakage << ": " << problems.toStdString();
    }
}

} // namespace
} // namespace kestrov
