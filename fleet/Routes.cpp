/*
 * Converts between route rows and waypoints. Amounts pass through AmountOf and AmountText both
 * ways, so a row shows exactly the amount the route keeps. RouteRows marks the current waypoint,
 * and ClearPresets empties all the presets.
 */
#include "fleet/Routes.h"

#include "core/Game.h"
#include "core/Numbers.h"

namespace kestrov {

namespace {

// An amount too large for the waypoint is held at the nearest value it can
// keep.
std::int32_t AmountOf(const QString& text)
{
    // The comparison is exact, so "max" is read as a number instead.
    if (text == AmountMaxText)
        return AmountMax;
    return CLngClamped(Val(text));
}

// A waypoint's amount in the list's words.
QString AmountText(std::int32_t amount)
{
    return amount == AmountMax ? AmountMaxText : QString::number(amount);
}

} // namespace

QString KeptAmountText(const QString& typed)
{
    // Reading and then writing back makes the typed text agree with what RowToWaypoint stores.
    return AmountText(AmountOf(typed));
}

Waypoint RowToWaypoint(const RouteRow& row)
{
    Waypoint w;
    w.Planet = row.Tag;
    if (row.Action == ActionBuyText)
        w.Action = ActionBuy;
    else if (row.Action == ActionSellText)
        w.Action = ActionSell;
    else if (row.Action == ActionFuelText)
        w.Action = ActionFuel;
    else
        w.Action = 0;
    w.Amount = AmountOf(row.Quanity);
    // A SmallIcon of 0 gives item -1.
    w.Item = row.SmallIcon - 1;
    return w;
}

RouteRow WaypointToRow(const Game& g, const Waypoint& w)
{
    RouteRow row;
    row.Text = g.Planets[w.Planet].Name;
    row.Tag = w.Planet;
    switch (w.Action) {
    case ActionBuy:
    case ActionSell:
        row.Action = w.Action == ActionBuy ? ActionBuyText : ActionSellText;
        row.Quanity = AmountText(w.Amount);
        row.SmallIcon = w.Item + 1;
        // An unknown commodity still gets its icon number but an empty item name.
        if (g.Commodities.contains(w.Item))
            row.Item = g.Commodities[w.Item].Name;
        break;
    case ActionFuel:
        row.Action = ActionFuelText;
        row.Quanity = FuelStopAmountText;
        row.SmallIcon = FuelStopIcon;
        row.Item = FuelStopItemText;
        break;
    default:
        break;
    }
    return row;
}

QList<RouteRow> RouteRows(const Game& g, const Route& route)
{
    QList<RouteRow> rows;
    for (std::int32_t i = 0; i < route.Count; ++i) {
        RouteRow row = WaypointToRow(g, route.Waypoints[i]);
        // Current counts from 1, so 0 or -1 marks no row.
        if (route.Current == i + 1)
            row.Mark = CurrentMarkText;
        rows << row;
    }
    return rows;
}

void ClearPresets(Game& g)
{
    for (Route& preset : g.Presets) {
        preset.Count = 0;
        // Count 0 is what every reader checks. A Current of -1 lies outside 1..Count, so neither
        // RouteRows nor LoadPreset marks or selects a row.
        preset.Waypoints.redim(0);
        preset.Running = False16;
        preset.Current = -1;
    }
}

} // namespace kestrov
