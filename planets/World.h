#pragma once
// World creation: the 41 planets, their names, stores and the system markers.
// Systems: a centre planet (IsSystemCenter -1) with the planets that follow
// it in index order up to the next centre. Discovery is planets/Discovery.h,
// the store fronts planets/Stores.h.

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// The four gated system centres, in the order of their gate markers 0..3.
constexpr std::int32_t GateCentres[4] = {0, 11, 21, 31};

// Builds the 41 planets (positions, kinds, draw sizes, placeholder names,
// stores) and the system markers 0..4. Reads the "Big Planets" option.
void CreateWorld(Game& g);
// Writes every planet's true name (RealName); touches nothing else.
void SetPlanetNames(Game& g);
// The true name of planet p, the same in every game.
QString TruePlanetName(std::int32_t planet);
// The name a planet is listed under until it is discovered: "Unknown #007".
QString UnknownPlanetName(std::int32_t planet);

} // namespace kestrov
