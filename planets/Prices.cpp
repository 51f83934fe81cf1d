/*
 * Looks up prices and stocks. Each commodity keeps its base price at index 0, with per-planet
 * price factors and stocks at planet + PriceFactorOffset. Every catalogue price for ships, engines
 * and weapons is the item's price factor times the planet's gold ore price.
 */
#include "planets/Prices.h"

#include "core/Game.h"

namespace kestrov {

Currency CommodityPrice(const Game& g, std::int32_t commodity, std::int32_t planet)
{
    const Commodity& c = g.Commodities[commodity];
    // Example: a base price of 10 with a factor of 1.5 at this planet gives 15.
    return c.Price[0] * c.Price[planet + PriceFactorOffset];
}

std::int32_t& PlanetStock(Game& g, std::int32_t commodity, std::int32_t planet)
{
    // Returns a reference, so the market changes the stock in place.
    return g.Commodities[commodity].Stock[planet + PriceFactorOffset];
}

std::int32_t PlanetStock(const Game& g, std::int32_t commodity, std::int32_t planet)
{
    return g.Commodities[commodity].Stock[planet + PriceFactorOffset];
}

Currency GoldOrePrice(const Game& g, std::int32_t planet)
{
    const Commodity& gold = g.Commodities[CommodityGoldOre];
    return gold.Price[planet + PriceFactorOffset] * gold.Price[0];
}

Currency CataloguePrice(const Game& g, Currency priceFactor, std::int32_t planet)
{
    // Example: with gold ore at 200 on this planet, a price factor of 50 gives 10,000.
    return priceFactor * GoldOrePrice(g, planet);
}

Currency CataloguePrice(const Game& g, const ShipModel& model, std::int32_t planet)
{
    return CataloguePrice(g, model.PriceFactor, planet);
}

Currency CataloguePrice(const Game& g, const Engine& engine, std::int32_t planet)
{
    return CataloguePrice(g, Currency(engine.PriceFactor), planet);
}

Currency CataloguePrice(const Game& g, const Weapon& weapon, std::int32_t planet)
{
    return CataloguePrice(g, Currency(weapon.PriceFactor), planet);
}

} // namespace kestrov
