#pragma once
// A world with a flown ship 0 of ten empty cargo slots, landed at planet 0,
// and helpers to set a commodity's unit price and stock there.
#include "core/Game.h"
#include "planets/Prices.h"
#include "support/RecordingUi.h"
#include "support/WorldFixture.h"

namespace kestrov::test {

// An amount of money written as a plain number.
inline Currency Money(double amount) { return Currency::fromDouble(amount); }

inline std::unique_ptr<Game> MakeTradeGame(std::uint32_t seed = 12345)
{
    auto g = MakeWorldGame(seed);
    g->Ships.redim(1);
    Ship& s = g->Ships[0];
    s.Name = QStringLiteral("Lark");
    s.Heading = 1;
    s.CargoUB = 9;
    s.Cargo.redim(9);
    s.FuelCapacity = 1000;
    s.Fuel = 1000;
    s.Mass = 50000;
    s.PosX = s.PosY = 384;
    g->CurShip = 0;
    g->CurPlanet = 0;
    g->Cash = Currency(4000);
    return g;
}

// The unit price of commodity c at planet p becomes `price` (factor 1).
inline void SetUnitPrice(Game& g, std::int32_t c, std::int32_t p, Currency price)
{
    g.Commodities[c].Price[0] = price;
    g.Commodities[c].Price[p + PriceFactorOffset] = Currency(1);
}

// Fills the first n free slots of the flown ship with commodity c at `paid`.
inline void Load(Game& g, std::int32_t c, int n, Currency paid = Currency())
{
    Ship& s = g.flown();
    for (std::int32_t slot = 0; slot <= s.CargoUB && n > 0; ++slot) {
        if (s.Cargo[slot].Item == CargoEmpty) {
            s.Cargo[slot] = CargoSlot{c, paid};
            --n;
        }
    }
}

} // namespace kestrov::test
