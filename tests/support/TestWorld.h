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

} // namespace kestrov::test
