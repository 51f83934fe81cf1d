#pragma once
// The one place an unexpected error ends up. A TableIndexError (a bad index
// into a world table) or any other exception thrown inside a tick or a
// screen's handler is caught by the tick driver or the application's event
// dispatch and brought here: what happened goes to standard error, the
// running game ends (ReturnToMenu) and the player is told in one message
// box. Nothing is swallowed without a trace.

#include <exception>

namespace kestrov {

class Game;

// Writes "Kestrovan: <where>: <what>" to standard error; error may be null
// (something that is not a std::exception).
void ReportError(const char* where, const std::exception* error);

// ReportError, then the end of the running game (if one runs) and one
// message box. Never throws; an error while handling an error is only
// reported.
void EndGameAfterError(Game& g, const char* where, const std::exception* error);

// The message box's text.
constexpr const char* InternalErrorText =
    "The game has stopped after an internal error and returned to the main menu.";

} // namespace kestrov
