#include "planets/Market.h"

#include "core/CargoHold.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "planets/Prices.h"

namespace kestrov {

bool BuyCargo(Game& g, std::int32_t item, std::int32_t qty, std::int32_t ship, std::int32_t planet, Currency price)
{
    if (AddCargo(g, item, qty, false, ship, price) != CargoLoaded)
        return false;
    g.Cash -= Currency(qty) * price;
    PlanetStock(g, item, planet) -= qty;
    UpdateCashDisplay(g);
    return true;
}

Currency SellCargoUnit(Game& g, std::int32_t item, std::int32_t ship, std::int32_t planet)
{
    UnloadCargo(g, item, ship);
    const Currency price = CommodityPrice(g, item, planet);
    g.Cash += price;
    PlanetStock(g, item, planet) += 1;
    UpdateCashDisplay(g);
    return price;
}

} // namespace kestrov
