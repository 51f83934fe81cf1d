#pragma once
// World creation: the 41 planets, their names, stores and the system markers.

namespace kestrov {

class Game;

// Builds the 41 planets (positions, kinds, draw sizes, stores) and the
// system markers.
void CreateWorld(Game& g);
// Gives every planet its true name and the "Unknown #NNN" placeholder.
void SetPlanetNames(Game& g);

} // namespace kestrov
