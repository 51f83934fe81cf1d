#pragma once
// Discovery: a planet listed as "Unknown #NNN" becomes known by its true name,
// once and for good.

#include <cstdint>

namespace kestrov {

class Game;

// Gives planet p its true name when it does not show it yet, and refreshes
// the target picture (when p is the flown ship's target) and the navigation
// planet tree (while the navigation screen is open). A known planet is left
// alone, so the call is cheap enough for every tick.
void RevealPlanet(Game& g, std::int32_t planet);

} // namespace kestrov
