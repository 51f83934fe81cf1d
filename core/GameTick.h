#pragma once
// The running game: one tick of it and the two ways ticks are driven (the
// main loop of "Run Wide Open (MAX speed)" and the cockpit timer of "Limit:").
// The end of a game is core/GameEnd.h.

#include <functional>

namespace kestrov {

class Game;

// One step of the running game: frame background, phase and day counters
// (with the day's engine news chance, economy and payroll), one yield to
// pending events, the world in its fixed order, the ship systems, the
// destruction check and the presentation of the frame.
// Ticks never nest: a call while a tick is in progress is dropped. When the
// game ends inside a tick (ReturnToMenu), the tick stops after that step.
void GameTick(Game& g);

// One pass of the "Run Wide Open" main loop: a tick unless the game is
// paused, otherwise one yield to pending events (yield; the first form
// yields through the UI's DoEvents). Returns false once the game has
// stopped (the loop ends after this pass).
bool MainLoopPass(Game& g);
bool MainLoopPass(Game& g, const std::function<void()>& yield);

// The cockpit timer's event (frmMain.Timer1_Timer) in the "Limit:" mode: a
// stopped game switches the timer off (interval 0), a paused one runs no tick.
void CockpitTimerEvent(Game& g);

// Ticks of the program run before the tick starts yielding to events.
constexpr int SilentTicks = 5;

} // namespace kestrov
