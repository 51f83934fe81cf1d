#pragma once
// The route editor frmWayP and its add-waypoint dialogs, without a window:
// the editor works on a copy of the flown ship's route as route rows
// (fleet/Routes.h) in g.RouteEditor, and only OK writes the rows back to the
// ship. The five quick-route presets are loaded (left click), saved (right
// click) and cleared here too. The dialogs (g.AddWaypoint) append one row to
// the editor's list each: a buy or sell waypoint, or a fuel stop.
//
// Selections are row positions counted from 0; -1 is no selection.

#include <cstdint>

namespace kestrov {

class Game;

// Messages of the preset buttons.
extern const char* const PresetEmptyMessage;
extern const char* const PresetNothingToSaveMessage;

// ---- The route editor --------------------------------------------------------------
// Its load: both check boxes ticked, the preset lamps, and the flown ship's
// route as rows, the current waypoint's row selected and marked "[current]".
void LoadRouteEditor(Game& g);
// The editor became active: "Pilot Orders [<nickname> on board the
// <ship>]"; a ship without a pilot keeps the design caption.
void RouteEditorActivated(Game& g);
// Trade and Fuel: the add-waypoint dialogs, modal; a row confirmed there is
// appended, not selected. A list of MaxRouteWaypoints rows takes no more:
// a message, and no dialog.
void AddTradeWaypoint(Game& g);
void AddFuelStop(Game& g);
// Delete: the selected row goes; the row above it is selected (the new first
// row when the first went).
void DeleteWaypoint(Game& g);
// Up and Down: the selected row swaps with its neighbour and stays selected;
// a moved row loses its "[current]" mark. The first row does not go up, the
// last not down.
void MoveWaypointUp(Game& g);
void MoveWaypointDown(Game& g);
// Clear: every row goes, without asking.
void ClearWaypoints(Game& g);
// OK: the rows become the flown ship's route. With rows, the selected row
// becomes the current waypoint when "Set selected action to current action"
// is ticked, and the route runs exactly when "Run now" is ticked. With none,
// the route is only emptied: its running switch and current waypoint stay.
void RouteEditorOk(Game& g);

// ---- Quick routes ------------------------------------------------------------------
// Left click: preset i's waypoints replace the rows (its current row
// selected), or the "empty preset" message.
void LoadPreset(Game& g, std::int32_t i);
// Right click: the rows become preset i (the selected row its current), or
// the "nothing to save" message when there are none.
void SavePreset(Game& g, std::int32_t i);
// The clear-all knob: all five presets emptied, every lamp dim.
void ClearAllPresets(Game& g);

// ---- The add-waypoint dialogs --------------------------------------------------------
// Their load: planets without a name get "Planet n" in the planet table; the
// planet list starts at planet 0. The buy/sell dialog also lists the
// commodities and starts at SelectedCommodity.
void LoadAddWaypoint(Game& g, bool trade);
// The dialog became active (also after the price index closes): its lists
// move to SelectedCommodity and SelectedPlanet.
void AddWaypointActivated(Game& g, bool trade);
// A planet or commodity chosen in a list (also by the dialog itself).
void SelectWaypointPlanet(Game& g, std::int32_t p);
void SelectWaypointItem(Game& g, std::int32_t c);
// "PNDX": the price index, modal; its choices become the dialog's.
void ShowPriceIndexForWaypoint(Game& g);
// OK of the buy/sell dialog: "BUY" or "SELL", "MAX" or the amount as typed.
void AddTradeWaypointOk(Game& g);
// OK of the fuel-stop dialog: "FUEL", "FILL", "Refined Plasma".
void AddFuelStopOk(Game& g);

} // namespace kestrov
