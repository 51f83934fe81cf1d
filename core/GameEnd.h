#pragma once
// The end of a game: the running game stops and the main menu comes back.
// Every step of the end runs even when one before it failed; the failures
// are raised together once the end is complete (GameEndError), and the
// error boundary (core/ErrorBoundary.h) takes an error met while a game is
// being ended as one the program cannot run on after.

#include <stdexcept>

namespace kestrov {

class Game;

// Ends the game and brings back the main menu with the next tip: stops the
// engine sound, unloads the game's screens, sets GameStopped and unloads the
// cockpit (after the tick, when one is running). Runs once per end of a
// game: a second call (the cockpit's own unload) changes nothing. While it
// runs, g.Clock.GameEnding is set. A step that fails is skipped and the end
// goes on; afterwards a GameEndError names what failed.
void ReturnToMenu(Game& g);

// The steps of an end of a game that failed, by their messages.
class GameEndError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kestrov
