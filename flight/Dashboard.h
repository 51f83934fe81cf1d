#pragma once
// The cockpit's dashboard: what its link labels open and what its switch
// labels, lidar switches and ship name change. The cockpit window calls these
// from its click handlers and the keyboard table (flight/CockpitKeys.h) from
// its rows; everything works on the flown ship Ships(CurShip).
//
// The screens open through GameUi::OpenScreen: modal unless named modeless.

#include <cstdint>

namespace kestrov {

class Game;

// ---- Screens the cockpit opens ----------------------------------------------
// The in-game menu: GamePaused on, then the pause dialog in its normal window
// state, modal (Esc, the menu button imgExit).
void ShowPauseDialog(Game& g);
// The minimise button imgMin: the cockpit hidden, GamePaused on, the pause
// dialog modeless (it shows the cockpit again when it closes).
void MinimiseAndPause(Game& g);
// The save dialog frmSave, modal (Ctrl+S).
void OpenSaveDialog(Game& g);
// The route editor frmWayP of the flown ship, modal (Ctrl+X, ORDERS, the
// pilot's portrait).
void OpenRouteEditor(Game& g);
// The cargo list: filled, then frmCargo modal (C, "&CARGO").
void OpenCargoList(Game& g);
// The navigation screen: the planet tree rebuilt, then frmNav modeless (N,
// "&NAV", the target picture).
void OpenNavScreen(Game& g);
// The daily price index frmWorld, modal ("PNDX").
void OpenPriceIndex(Game& g);
// The news desk frmNewsDesk, modal ("NEWS").
void OpenNewsDesk(Game& g);
// The pilot roster frmListPilots, modal ("PILOTS").
void OpenPilotList(Game& g);
// The fleet list frmListShips, modal ("SHIPS").
void OpenShipList(Game& g);
// The ship statistics frmShipStats, modal ("stats", the ship picture).
void OpenShipStats(Game& g);

// ---- Switches -----------------------------------------------------------------
// AUTO: engaged -> off with thrust and route stopped; off -> engaged. Either
// way the label (and the navigation screen's while it is open) turns dark red
// until the tick recolours it by the switch.
void ToggleAutopilotSwitch(Game& g);
// I&LS and the L key: the landing system on (label red) or off (white).
void ToggleLandingSystem(Game& g);
// EXECUTE: the route of the flown ship runs or stops; nothing else changes.
void ToggleRouteExecution(Game& g);

// ---- Lidar ----------------------------------------------------------------------
// The power switch: on shows the range selector; off hides it and clears the
// scanner screen to its empty backdrop.
void ToggleLidarPower(Game& g);
// A click on range cell 0, 1 or 2: LidarRange 120, 280 or 800, and the
// selector marks that cell.
void SelectLidarRange(Game& g, int cell);
constexpr std::int32_t LidarRangeOfCell[3] = {120, 280, 800};
// The scanner screen lscr is this many pixels square.
constexpr int LidarScreenSide = 200;

// ---- The flown ship ------------------------------------------------------------
// The cockpit's pilot display for the flown ship: the portrait of pilot
// `pilot` with "ORDERS" and "EXECUTE", or none of the three for -1.
void SetPilotDisplay(Game& g, std::int32_t pilot);

// A click on the ship name: the name prompt, then the new name and the
// engine name on the dashboard.
void RenameFlownShip(Game& g);

// ---- The window ------------------------------------------------------------------
// The cockpit became the active window again: the tick presents the space
// view, not the navigation map.
void CockpitActivated(Game& g);
// The cockpit is closed: the game ends without saving.
void CockpitUnloaded(Game& g);

} // namespace kestrov
