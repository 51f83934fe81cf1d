#pragma once
// The start of a game, new or loaded. The screen that starts it (the
// new-game screen or the load dialog) leaves its inputs in the context:
// PlayerName and FirstShipName, or LoadFileName with LoadRequested.

namespace kestrov {

class Game;

// The whole start: the splash with its progress bar, a fresh world
// (SetUpNewGameWorld), the saved game read over it when one was requested,
// the cockpit shown and the timing mode chosen: with "Limit:" the cockpit
// timer gets the slider's interval, with "Run Wide Open" the cockpit state
// asks for ticks back to back. The ticks themselves are driven by the
// program's event loop (core/GameTick.h). Returns false when a requested
// saved game could not be read: its message has been shown, no game runs
// and the main menu is back.
bool StartGame(Game& g);

// The world of a new game, without the splash and the cockpit: counters,
// view size, catalogues, ship 0, shots, enemies, planets, star field, cargo
// pods, economy and date, planet stock, pause options, route presets, the
// cash display and a cleared target. Does not read a saved game.
void SetUpNewGameWorld(Game& g);

// A loaded game made ready to fly, once its file has been applied over the
// fresh world: the saved flown ship takes the helm (SwitchToShip: the world
// centred on it, its picture, name, engine and pilot on the cockpit, a
// planet target's point picked for the view the game now has), then the
// ships' targets are taken up (TakeUpLoadedTargets). The game start runs it
// as the cockpit appears, after the map's unloading has emptied the map's
// record; the soak runs it after each of its loads.
void TakeHelmOfLoadedGame(Game& g);

// The targets of a loaded game, taken up once the saved flown ship has
// taken the helm (TakeHelmOfLoadedGame). The file keeps each ship's target
// and destination point as they were saved; here they become what a pick
// makes of them in this world:
// - a planet target (of a ship in use) is picked again, and the file's
//   point counts for nothing (SetPlanetDestination: the flown ship's point
//   depends on the view, whose size the options may have changed since the
//   save, and is the one its taking the helm picked); for the flown ship the cockpit shows the planet's name and picture on
//   an empty target viewer, and its range from the next tick on;
// - a pod or an enemy target (neither is saved, and the new world has pods
//   and enemies of its own) becomes a free point (TargetNone) whose
//   destination point stays, so P flies there; the flown ship's is named by
//   its coordinates on the cockpit's destination label and on the map's
//   alike.
void TakeUpLoadedTargets(Game& g);

} // namespace kestrov
