#pragma once
// The shipyard frmShipSales: the five models on sale at the landed planet's
// Gold Ore prices, buying one for the fleet (with or without trading in the
// flown ship) and selling the flown ship. The flown ship's trade-in and sale
// values are fixed when the store opens: its catalogue price here, less a
// depreciation of price / (2 x Inflation) per year of age (three years more
// for a trade-in, four for a sale) and the repair of its damaged hull at a
// rate of 21 to 24 a point drawn once. A ship costs the cash you have at
// most (equal is enough), rounded to whole units.
//
// A ship that is traded in or sold leaves its slot free with its pilot
// unassigned (still hired). Selling the flown ship ends the landing: the
// planet screen closes as after a launch, the lowest remaining ship becomes
// the flown one and the last ship of the fleet closes the gap.

#include "core/Currency.h"

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// The store's load: the flown ship's trade-in and sale values and their
// two offers, the trade-in box cleared. Draws the repair rate.
void LoadShipSales(Game& g);

// The store became the active window: the cash line, and model 0 shown.
void ShipSalesActivated(Game& g);

// A model button: model `model` (0..4) shown with its price and data.
void ShowShipModel(Game& g, std::int32_t model);

// The trade-in box ticked or cleared: the cost line follows at once.
void SetTradeIn(Game& g, bool tradeIn);

// Buy: the shown model, as it was when the button was pressed. Returns
// true when the purchase went through and the store closes; false when it
// was refused ("You need an additional ...", or FleetFullMessage when the
// fleet would need more than MaxFleetSlots slots) and the store stays open.
bool BuyShip(Game& g);
QString FleetFullMessage();

// Sell: the flown ship for its sale value. Returns true when it was sold
// (the store and the planet screen close); false when it is the last ship
// ("You can't sell your last ship!").
bool SellShip(Game& g);

// The depreciation per year of a ship worth `price`: price / (2 x
// Inflation), with an Inflation of 1 when it is not above 0.
double YearlyDepreciation(Currency price, double inflation);

} // namespace kestrov
