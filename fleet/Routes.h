#pragma once
// Routes of waypoints: the one text form in which the route editor shows a
// waypoint (the route row), its two conversions, and the clearing of the
// five route presets at every game start.
//
// A row (RouteRow, fleet/FleetState.h) carries its planet in the tag and its
// commodity in the small icon (commodity + 1 of the frmCargo.ImageList1 list);
// the row's text and item name are only shown, never read back.

#include "core/WorldRecords.h"
#include "fleet/FleetState.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// The texts of the action codes and amounts.
inline const QString ActionBuyText = QStringLiteral("BUY");
inline const QString ActionSellText = QStringLiteral("SELL");
inline const QString ActionFuelText = QStringLiteral("FUEL");
inline const QString AmountMaxText = QStringLiteral("MAX");
inline const QString FuelStopAmountText = QStringLiteral("FILL");
inline const QString FuelStopItemText = QStringLiteral("Refined Plasma");
inline const QString CurrentMarkText = QStringLiteral("[current]");
// The fuel stop's icon: Refined Plasma's.
constexpr std::int32_t FuelStopIcon = FuelStopItem + 1;

// An amount as typed, in the words the list shows once the route keeps it:
// the whole number of the waypoint (as RowToWaypoint reads it), or "MAX".
// A row shows it so from the moment it is added ("7x" as 7, "2.5" as 2).
QString KeptAmountText(const QString& typed);

// Reads a row back into a waypoint: the planet from the tag, the action from
// its exact keyword (anything else is 0), "MAX" or the number the amount text
// begins with (rounded, halves to even; 0 when none; kept within 32 bits),
// and the commodity from the small icon (-1 without one).
Waypoint RowToWaypoint(const RouteRow& row);

// The row of a waypoint, under the planet's shown name. A fuel stop always
// shows "FUEL", "FILL", "Refined Plasma"; an unknown action shows only the
// planet. No "[current]" mark.
RouteRow WaypointToRow(const Game& g, const Waypoint& w);

// Every row of a route, with "[current]" on the row of its current waypoint
// when that lies within 1..Count.
QList<RouteRow> RouteRows(const Game& g, const Route& route);

// The five presets become empty routes: no waypoints, not running, no
// current waypoint.
void ClearPresets(Game& g);

} // namespace kestrov
