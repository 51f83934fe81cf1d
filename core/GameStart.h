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

} // namespace kestrov
