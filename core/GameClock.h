#pragma once
// How the running game is driven and where its tick stands: the cockpit
// timer's interval or the "Run Wide Open (MAX speed)" mode, chosen when a
// game starts, the tick in progress with the ticks dropped meanwhile, the
// end of a game in progress and the errors met on the way (core/ErrorBoundary.h).
// The clock outlives the cockpit: a cockpit loaded anew leaves it alone.

#include <cstdint>
#include <string>

namespace kestrov {

struct GameClock {
    // ---- Cockpit timer Timer1 -----------------------------------------
    // 0 = no timer events (design value; also once the game has stopped).
    std::int32_t Timer1Interval = 0;
    // True while the game runs in the "Run Wide Open (MAX speed)" mode:
    // ticks back to back instead of on the timer.
    bool RunWideOpen = false;

    // ---- The tick in progress -----------------------------------------
    // Ticks never nest: a tick that would start while one runs (inside its
    // yield or under a modal screen it opened) is dropped and counted here.
    bool TickInProgress = false;
    std::uint64_t TicksDropped = 0;

    // ---- The end of a game and the error boundary -----------------------
    // True while ReturnToMenu runs (core/GameEnd.h).
    bool GameEnding = false;
    // The last error the boundary dealt with: its message and when it had
    // been dealt with (GameUi::Now, in days).
    bool ErrorMet = false;
    std::string LastError;
    double LastErrorAt = 0.0;
    // An error has ended the program: the one message is out.
    bool Quitting = false;
};

// Sets one of the clock's "in progress" flags (TickInProgress, GameEnding)
// for as long as the scope that made it runs, however that scope is left.
class InProgress {
public:
    explicit InProgress(bool& flag) : flag_(flag) { flag_ = true; }
    ~InProgress() { flag_ = false; }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

private:
    bool& flag_;
};

} // namespace kestrov
