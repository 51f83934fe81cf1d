#include "core/GameEnd.h"

#include "core/Game.h"
#include "core/Sound.h"

#include <string>

namespace kestrov {

namespace {

// Runs one step of ReturnToMenu; a step that fails is noted in `failures`
// and skipped, so that the game still ends.
template <class F>
void Attempt(std::string& failures, F&& step)
{
    const auto note = [&failures](const char* what) {
        if (!failures.empty())
            failures += "; ";
        failures += what;
    };
    try {
        step();
    } catch (const std::exception& e) {
        note(e.what());
    } catch (...) {
        note("unknown error");
    }
}

} // namespace

void ReturnToMenu(Game& g)
{
    if (g.GameStopped == 1)
        return; // this end of a game has been handled
    std::string failures;
    {
        const InProgress ending(g.Clock.GameEnding);
        Attempt(failures, [&] { StopEngineSound(g); });
        // The game's screens go; the cockpit goes last.
        for (ScreenId s : {ScreenId::Client, ScreenId::World, ScreenId::PlanetTrade, ScreenId::Planet,
                           ScreenId::Nav, ScreenId::Cargo})
            Attempt(failures, [&] { g.ui().UnloadScreen(s); });
        g.GameStopped = 1;
        Attempt(failures, [&] { g.ui().ShowMenuWithNextTip(); });
        Attempt(failures, [&] { g.ui().HideScreen(ScreenId::Cockpit); });
        Attempt(failures, [&] { g.ui().UnloadScreen(ScreenId::Cockpit); });
    }
    if (!failures.empty())
        throw GameEndError(failures);
}

} // namespace kestrov
