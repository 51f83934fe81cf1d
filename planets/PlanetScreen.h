#pragma once
// The planet screen frmPlanet after a landing: the store fronts of the
// landed planet, a visit to one of them, and the launch back into space.

#include <cstdint>

namespace kestrov {

class Game;

// The screen's load: the 15 store fronts of CurPlanet with their names,
// pictures and tool tips ("Empty Storefront", "Click to visit " & name).
void LoadPlanetScreen(Game& g);

// The screen became the active window: the engine falls silent.
void PlanetScreenActivated(Game& g);

// A click on store front `index` (or on its name): CurStore = index, then
// the store's screen by Store.Kind, modally; an empty front opens nothing.
void VisitStore(Game& g, std::int32_t index);

// The launch button: the game's sound set back (a casino visit swaps it),
// the trade center unloaded and the cash labels refreshed. The planet screen
// closes itself, which ends the landing.
void LaunchFromPlanet(Game& g);

} // namespace kestrov
