#pragma once
// The hull upgrade stores of the Industrial planets: frmRepairAddFuel adds
// 100 fuel units of tank (and 1000 kg) to the flown ship for 2000;
// frmRepairAddCargo adds one empty cargo space (and 2000 kg) for 2000 times
// the ship's own counter, which rises by one with every space bought (2000,
// 4000, 6000 ...; it is not saved, so a loaded game starts again at 2000).
// One upgrade per visit: a purchase is confirmed and closes the screen.
// The rules fill g.Outfitters.FuelTanks and g.Outfitters.CargoUpgrades.

#include "core/Currency.h"

#include <cstdint>

namespace kestrov {

class Game;

constexpr std::int32_t FuelTankUpgradeUnits = 100;
constexpr std::int32_t FuelTankUpgradeMass = 1000;
constexpr std::int32_t CargoUpgradeMass = 2000;
inline constexpr Currency FuelTankUpgradePrice = Currency(2000);
inline constexpr Currency CargoUpgradeStep = Currency(2000); // price of the first space

// frmRepairAddFuel.Form_Activate: cash, tank size and the offer.
void FuelTankUpgradeActivated(Game& g);
// frmRepairAddFuel.cmdBuy: "You don't have enough cash!" below 2000;
// otherwise the tank grows and "Fuel capacity added!". True when bought.
bool BuyFuelTankUpgrade(Game& g);

// The price of the flown ship's next cargo space.
Currency CargoUpgradePrice(const Game& g);
// frmRepairAddCargo.Form_Activate: cash, hold size and the offer with its
// price (a counter of 0 counts as 1).
void CargoUpgradeActivated(Game& g);
// frmRepairAddCargo.cmdBuy: "You don't have enough cash!" below the price;
// otherwise one empty slot is added after the hold's slots, which keep
// their cargo, and "Cargo space added!". True when bought.
bool BuyCargoUpgrade(Game& g);

} // namespace kestrov
