#pragma once
// Fresh game contexts for tests, in one line:
//   auto g = kestrov::test::MakeGame();            // fixed seed
//   auto g = kestrov::test::MakeScriptedGame({.5f, .25f}); // scripted draws
#include "core/Game.h"
#include "core/Random.h"

#include <initializer_list>
#include <memory>

namespace kestrov::test {

inline std::unique_ptr<Game> MakeGame(std::uint32_t seed = 12345)
{
    return std::make_unique<Game>(std::make_unique<SeededRandom>(seed));
}

inline std::unique_ptr<Game> MakeScriptedGame(std::initializer_list<float> draws = {})
{
    return std::make_unique<Game>(std::make_unique<ScriptedRandom>(draws));
}

// The scripted generator of a game made by MakeScriptedGame.
inline ScriptedRandom& Script(Game& g)
{
    return dynamic_cast<ScriptedRandom&>(g.rng());
}

// A second own ship in slot 1, flown by nobody and on no route, beside the
// flown ship 0 (a copy of it), and a free slot 2 after it.
inline Ship& SecondShip(Game& g)
{
    g.Ships.redimPreserve(2);
    g.Ships[1] = g.Ships[0];
    g.Ships[1].Heading = 13;
    g.Ships[1].Route.Running = False16;
    return g.Ships[1];
}

} // namespace kestrov::test
