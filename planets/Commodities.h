#pragma once
// The 15 commodities: base prices, per-planet price factors and stock.

namespace kestrov {

class Game;

// Rebuilds the commodity table with its base prices and rolls every
// planet's price factors.
void InitCommodities(Game& g);
// Gives every planet its opening stock of every commodity.
void SeedPlanetStock(Game& g);
// The daily restocking of every planet.
void RestockPlanets(Game& g);

} // namespace kestrov
