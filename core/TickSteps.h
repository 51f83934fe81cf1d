#pragma once
// Placeholders of the start and tick steps of features not written yet
// (enemies, weapons, the joystick, the navigation map, the payroll ...).
// Each is called by name from StartGame / GameTick in its place and does
// nothing yet (core/TickSteps.cpp). A feature that is written declares its
// functions in its own module and removes them from here. Only declarations
// live here: each caller includes the modules it uses.

#include <cstdint>

namespace kestrov {

class Game;

// ---- Space view effects and presentation: flight/SpaceView.h -------------
// ---- Lidar, target line, range and gauges: core/Lidar.h ------------------

// ---- Planets in flight and landing: planets/Landing.h --------------------
// ---- The world in flight (game core) --------------------------------------
// ---- Cargo pods: core/CargoPods.h; the player's shots: core/PlayerShots.h --

// ---- Enemies: flight/Enemies.h, flight/EnemyShots.h -----------------------

// ---- Own ships: flight/Turning.h, flight/ShipSystems.h, flight/Fleet.h ----

// ---- Called by the ship systems and the fleet (target displays:
// planets/TargetInfo.h; firing: core/Firing.h) -------------------------------

// ---- Navigation map: flight/NavScreen.h (DrawNavMap) ---------------------

// ---- Fleet automation and crew: fleet/Autopilot.h, fleet/Pilots.h ---------

// ---- Joystick: core/Joystick.h -------------------------------------------

// ---- Cockpit layout: core/CockpitLayout.h (LayoutCockpit) -----------------

// ---- Called by the cockpit's keys and links --------------------------------

// ---- Pause dialog: core/PauseRules.h (LoadPauseDialogOptions) -------------

} // namespace kestrov
