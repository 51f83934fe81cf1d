#pragma once
// The player's own trading at the landed planet (CurPlanet) with the flown
// ship (CurShip): the trade center's two lists, buying through the quantity
// dialog and selling one unit or all. Buying and selling use one unit price,
// the commodity price rule of planets/Prices.h. Refusals and questions are
// message boxes through GameUi, shown before anything changes.

#include "core/Currency.h"

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// Rebuilds the station list: one row per commodity with name, category,
// stock ("000", "-" for none) and unit price ("###,###.00").
void FillStationInventory(Game& g);
// Rebuilds the ship list: one row per filled cargo slot of the flown ship,
// in slot order.
void FillShipInventory(Game& g);

// Sells every unit of the commodity in the flown ship's hold to the landed
// planet, each at its unit price and adding one to the planet's stock; then
// refreshes the ship list and the cash labels.
void SellAllCargo(Game& g, std::int32_t item);

// The station list's double click: buys the selected commodity.
void BuyCommodity(Game& g);
// The ship list's double click: sells the selected row's commodity, asking
// whether to sell every unit when more than one is aboard.
void SellCommodity(Game& g);

// The quantity to buy at the given unit price and stock, 0 for none. Asks
// with the quantity dialog unless only one unit can be taken.
std::int32_t AskPurchaseQuantity(Game& g, Currency price, std::int32_t stock, std::int32_t icon,
                                 const QString& name);
// The quantity dialog's slider moved (and its activation): walks the
// quantity down, one unit at a time, to the largest one that the cash (at
// the exact unit price) and the free slots cover, and shows it.
void QuanitySliderChange(Game& g);
// The quantity dialog's Cancel (and closing its window): nothing is bought.
void QuanityCancel(Game& g);

} // namespace kestrov
