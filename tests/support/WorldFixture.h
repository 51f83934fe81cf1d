#pragma once
// A game with its whole world built as a game start builds it, without any
// window: catalogues, planets and stores, true names, commodities with their
// price factors, and the planets' opening stock.
//   auto g = kestrov::test::MakeWorldGame();        // fixed seed
#include "flight/Catalogues.h"
#include "planets/Commodities.h"
#include "planets/World.h"
#include "support/TestWorld.h"

namespace kestrov::test {

// The draw r for which Int(r x n + base) = k: the middle of k's interval.
constexpr float DrawFor(int k, int n, int base = 1)
{
    return (static_cast<float>(k - base) + 0.5f) / static_cast<float>(n);
}
// The largest draw the generator can give.
constexpr float MaxDraw = 0.99999994f;

inline std::unique_ptr<Game> MakeWorldGame(std::uint32_t seed = 12345)
{
    auto g = MakeGame(seed);
    InitEngineCatalogue(*g);
    InitWeaponCatalogue(*g);
    InitShipModels(*g);
    CreateWorld(*g);
    SetPlanetNames(*g);
    InitCommodities(*g);
    SeedPlanetStock(*g);
    return g;
}

} // namespace kestrov::test
