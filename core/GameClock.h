#pragma once
// How the running game is driven and where its tick stands: the cockpit
// timer's interval or the "Run Wide Open (MAX speed)" mode, chosen when a
// game starts, and the tick in progress with the ticks dropped meanwhile.
// The clock outlives the cockpit: a cockpit loaded anew leaves it alone.

#include <cstdint>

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
};

} // namespace kestrov
