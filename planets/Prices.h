#pragma once
// The two price rules every store, the price index, the trade screens and the
// autopilot use; nothing else computes a price.
//  - Commodity price: the base price times the planet's factor,
//    Price(0) x Price(p + 3), rounded to four decimals.
//  - Catalogue price (ships, engines, weapons): the item's price factor times
//    the Gold Ore price at the planet, the Gold Ore product first.

#include "core/Currency.h"

#include <cstdint>

namespace kestrov {

class Game;
struct ShipModel;
struct Engine;
struct Weapon;

// Unit price of commodity c at planet p (buying and selling alike).
Currency CommodityPrice(const Game& g, std::int32_t commodity, std::int32_t planet);

// Units of commodity c in stock at planet p.
std::int32_t& PlanetStock(Game& g, std::int32_t commodity, std::int32_t planet);
std::int32_t PlanetStock(const Game& g, std::int32_t commodity, std::int32_t planet);

// The Gold Ore price at planet p: the reference of every catalogue price.
Currency GoldOrePrice(const Game& g, std::int32_t planet);

// Price of a catalogue item with the given price factor at planet p:
// factor x (Gold Ore factor of p x Gold Ore base price).
Currency CataloguePrice(const Game& g, Currency priceFactor, std::int32_t planet);
Currency CataloguePrice(const Game& g, const ShipModel& model, std::int32_t planet);
Currency CataloguePrice(const Game& g, const Engine& engine, std::int32_t planet);
Currency CataloguePrice(const Game& g, const Weapon& weapon, std::int32_t planet);

} // namespace kestrov
