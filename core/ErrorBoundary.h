#pragma once
// The one place an unexpected error ends up. A TableIndexError (a bad index
// into a world table) or any other exception thrown inside a tick or a
// screen's handler is caught by the tick driver or the application's event
// dispatch and brought here: what happened goes to standard error, the
// running game ends (ReturnToMenu) and the player is told in one message
// box. Nothing is swallowed without a trace.
//
// Two errors the program cannot run on after quit it instead, with one
// message and through the shell's one way out (GameUi::QuitProgram): an
// error met while a game is being ended (core/GameEnd.h), and the same error
// (the same message) again within a second of the last one having been
// dealt with. Box after box for one fault is never shown.

#include <exception>

namespace kestrov {

class Game;

// Writes "Kestrovan: <where>: <what>" to standard error; error may be null
// (something that is not a std::exception).
void ReportError(const char* where, const std::exception* error);

// ReportError, then the end of the running game (if one runs) and one
// message box, or the end of the program as above. Never throws; an error
// while handling an error is only reported, unless it quits the program.
void EndGameAfterError(Game& g, const char* where, const std::exception* error);

// The message box's text.
constexpr const char* InternalErrorText =
    "The game has stopped after an internal error and returned to the main menu.";
// The text of the one message before the program quits.
constexpr const char* FatalErrorText = "The game has stopped after an internal error and will now close.";

// The same error again within this many seconds quits the program.
constexpr double RepeatedErrorSeconds = 1.0;

} // namespace kestrov
