#pragma once
// The 15 commodities: base prices, per-planet price factors and stock.
// The price rules themselves are in planets/Prices.h.

#include "core/Currency.h"

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// Rebuilds the commodity table with its base prices and rolls every
// planet's price factors (the planets must have their kinds already).
void InitCommodities(Game& g);
// Fills commodity `index` afresh and rolls its 41 price factors, planet 0
// first: producers of the good roll from a lower band than the others.
void AddCommodity(Game& g, std::int32_t index, const QString& name, std::int32_t producerKind,
                  Currency basePrice, const QString& category, std::int32_t icon, std::int32_t unitMass);
// Gives every planet its opening stock of every commodity.
void SeedPlanetStock(Game& g);
// The daily restocking of every planet.
void RestockPlanets(Game& g);

} // namespace kestrov
