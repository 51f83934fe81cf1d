/*
 * Moves goods between a ship's hold and a planet's market. A purchase loads the hold first and
 * only then takes money and stock. A sale unloads one unit and credits the planet's current unit
 * price.
 */
#include "planets/Market.h"

#include "core/CargoHold.h"
#include "core/Game.h"
#include "core/Purse.h"
#include "core/WorldBounds.h"
#include "planets/Prices.h"

#include <algorithm>

namespace kestrov {

bool BuyCargo(Game& g, std::int32_t item, std::int32_t qty, std::int32_t ship, std::int32_t planet, Currency price)
{
    if (AddCargo(g, item, qty, false, ship, price) != CargoLoaded)
        return false;
    Pay(g, Currency(qty) * price);
    PlanetStock(g, item, planet) -= qty;
    return true;
}

Currency SellCargoUnit(Game& g, std::int32_t item, std::int32_t ship, std::int32_t planet)
{
    UnloadCargo(g, item, ship);
    const Currency price = CommodityPrice(g, item, planet);
    Receive(g, price);
    // A market's stock stops at the quantities' bound.
    std::int32_t& stock = PlanetStock(g, item, planet);
    // At the limit, the seller is still paid but the stock does not grow.
    stock = std::min(stock + 1, QuantityLimit);
    return price;
}

} // namespace kestrov
