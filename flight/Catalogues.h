#pragma once
// The ship, weapon and engine catalogues built at every game start.

namespace kestrov {

class Game;

void InitEngineCatalogue(Game& g);
void InitWeaponCatalogue(Game& g);
void InitShipModels(Game& g);

} // namespace kestrov
