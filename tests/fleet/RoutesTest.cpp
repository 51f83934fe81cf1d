/*
 * Checks the conversion between route waypoints and editor rows, the current-row mark and the
 * clearing of presets. RowToWaypoint reads only a row's Tag, SmallIcon, Action and Quanity, while
 * WaypointToRow rebuilds every column from the game's planet and commodity names.
 */
#include "fleet/Routes.h"

#include "fleet/FleetFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// Text and Item get filler values so the tests show that RowToWaypoint ignores those columns.
RouteRow Row(const QString& action, const QString& amount, std::int32_t icon = 1, std::int32_t tag = 7)
{
    RouteRow row;
    row.Text = QStringLiteral("ignored");
    row.Tag = tag;
    row.SmallIcon = icon;
    row.Action = action;
    row.Quanity = amount;
    row.Item = QStringLiteral("ignored too");
    return row;
}

} // namespace

TEST(Routes, RowAmountsReadTheLeadingNumberRoundedHalfToEven)
{
    // Amounts are the leading number with spaces between digits skipped, .5 rounded to even, and
    // overflow clamped to 2147483647. Only upper-case MAX gives -1; other words give 0.
    const struct {
        const char* text;
        std::int32_t amount;
    } cases[] = {
        {"12.5", 12}, {"13.5", 14}, {"2.5", 2},  {"abc", 0},  {"max", 0},          {"MAX", -1},
        {"-1", -1},   {"FILL", 0},  {"12abc", 12}, {" 1 2", 12}, {"99999999999", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowToWaypoint(Row("BUY", c.text)).Amount, c.amount) << c.text;
}

TEST(Routes, RowActionsTagAndIcon)
{
    // Action names match case-sensitively, and unknown text gives action 0.
    const struct {
        const char* text;
        std::int32_t action;
    } cases[] = {{"BUY", ActionBuy}, {"SELL", ActionSell}, {"FUEL", ActionFuel}, {"buy", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RowToWaypoint(Row(c.text, "1")).Action, c.action) << c.text;

    // The planet comes from Tag and the commodity is SmallIcon minus one, so icon 13 gives item 12
    // and icon 0 gives -1.
    const Waypoint w = RowToWaypoint(Row("SELL", "3", 13, 22));
    EXPECT_EQ(w, (Waypoint{22, ActionSell, 3, 12}));
    EXPECT_EQ(RowToWaypoint(Row("SELL", "3", 0)).Item, -1); // no icon
}

TEST(Routes, WaypointRows)
{
    auto g = test::MakeWorldGame();
    g->Planets[5].Name = QStringLiteral("Unknown #123"); // not discovered yet
    const QString p3 = g->Planets[3].Name;
    // The icon is the commodity plus one. A fuel stop always shows icon 13, FILL and the plasma,
    // whatever its amount and item. Action 0 leaves action, amount and item blank with icon 0.
    // Text is the planet's present name, even an undiscovered one.
    const struct {
        Waypoint w;
        RouteRow row;
    } cases[] = {
        {{3, ActionBuy, AmountMax, 4}, {p3, 3, 5, "BUY", "MAX", "Iron Ore", ""}},
        {{3, ActionSell, 7, 0}, {p3, 3, 1, "SELL", "7", "Grain", ""}},
        {{3, ActionSell, -3, 14}, {p3, 3, 15, "SELL", "-3", "Oranges", ""}},
        {{5, ActionFuel, 40, 2}, {"Unknown #123", 5, 13, "FUEL", "FILL", "Refined Plasma", ""}},
        {{3, 0, 7, 2}, {p3, 3, 0, "", "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaypointToRow(*g, c.w), c.row) << c.w.Action << " " << c.w.Amount;
}

TEST(Routes, WaypointsSurviveTheWayToARowAndBack)
{
    auto g = test::MakeWorldGame();
    const Waypoint same[] = {{1, ActionBuy, 12, 3}, {40, ActionSell, AmountMax, 14}, {0, ActionBuy, 0, 0}};
    for (const Waypoint& w : same)
        EXPECT_EQ(RowToWaypoint(WaypointToRow(*g, w)), w);
    // A fuel stop always comes back with amount 0 and the plasma.
    EXPECT_EQ(RowToWaypoint(WaypointToRow(*g, Waypoint{6, ActionFuel, 9, 3})), (Waypoint{6, ActionFuel, 0, 12}));
    // -1 typed as a number is MAX the next time the route is shown.
    const Waypoint typed = RowToWaypoint(Row("BUY", "-1"));
    EXPECT_EQ(WaypointToRow(*g, typed).Quanity, "MAX");
}

TEST(Routes, CurrentMarkOnlyWithinTheRoute)
{
    auto g = test::MakeWorldGame();
    Ship s;
    test::SetRoute(s, {test::Visit(1), test::Visit(2), test::Visit(3)});
    // Current is one-based: 0, -1 and 4 lie outside 1..3 and mark nothing, while 2 marks index 1.
    for (std::int32_t current : {-1, 0, 4}) {
        s.Route.Current = current;
        for (const RouteRow& row : RouteRows(*g, s.Route))
            EXPECT_EQ(row.Mark, "") << current;
    }
    s.Route.Current = 2;
    const QList<RouteRow> rows = RouteRows(*g, s.Route);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Mark, "");
    EXPECT_EQ(rows[1].Mark, "[current]");
    EXPECT_EQ(rows[1].Tag, 2);
}

TEST(Routes, ClearPresetsEmptiesAllFive)
{
    auto g = test::MakeWorldGame();
    for (Route& preset : g->Presets) {
        Ship s;
        test::SetRoute(s, {test::Visit(1), test::Visit(2)}, 2);
        preset = s.Route;
    }
    // Every preset, filled beforehand with two waypoints and current 2, returns to Count 0, not
    // running and Current -1.
    ClearPresets(*g);
    for (const Route& preset : g->Presets) {
        EXPECT_EQ(preset.Count, 0);
        EXPECT_EQ(preset.Running, False16);
        EXPECT_EQ(preset.Current, -1);
        EXPECT_FALSE(preset.runs());
    }
}
